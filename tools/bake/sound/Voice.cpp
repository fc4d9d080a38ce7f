/*
 * Sings a syllable by additive synthesis. For each block, Play asks MouthAt for the shape between
 * two letters, Spectrum turns that shape and the current pitch into harmonic levels, and a bank of
 * oscillators adds the harmonics to the signal. A syllable that starts with the breath letter gets
 * a puff of noise mixed in afterwards. The letters must be in the table, since a lookup of another
 * one throws.
 */
#include "tools/bake/sound/Voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "tools/bake/sound/Noise.h"

namespace tools {
namespace {

struct Mouth {
    glm::vec3 formants;  // hertz
    float openness = 1;  // how loudly the pitch sounds
    float share = 1;     // of the syllable's time
};

const std::map<char, Mouth> MOUTHS = {
    {'a', {{1050, 1600, 3400}}},
    {'e', {{680, 2500, 3500}}},
    {'i', {{420, 3000, 3800}, 0.85f}},
    {'o', {{620, 1080, 3300}}},
    {'u', {{430, 950, 3200}, 0.85f}},
    {'w', {{360, 760, 3100}, 0.45f, 0.4f}},
    {'y', {{350, 3000, 3800}, 0.55f, 0.35f}},
    {'l', {{400, 1600, 3500}, 0.5f, 0.25f}},
    {'r', {{460, 1350, 1900}, 0.6f, 0.4f}},
    {'m', {{300, 500, 2600}, 0.45f, 0.4f}},
    {'b', {{280, 900, 2800}, 0.05f, 0.12f}},
    {'d', {{280, 2200, 3500}, 0.05f, 0.12f}},
    {'h', {{700, 1900, 3400}, 0, 0.3f}},
};

constexpr char BREATH_LETTER = 'h';
constexpr float BREATH_PITCH = 96;
constexpr float BREATH_LOUDNESS = 0.035f;
constexpr float LONGEST_BREATH = 0.12f;  // seconds

constexpr std::size_t HARMONICS = 24;
constexpr glm::vec3 FORMANT_WIDTHS{170, 220, 300};  // hertz
constexpr glm::vec3 FORMANT_LEVELS{1, 0.9f, 0.45f};
constexpr float CHEST_LEVEL = 0.3f;  // keeps the fundamental, and so the warmth, under any vowel
constexpr float ATTACK = 0.015f;     // seconds
constexpr float RELEASE = 0.06f;     // seconds
constexpr float SCOOP = -0.8f;       // semitones: nobody lands on a note dead centre
constexpr float SCOOP_SECONDS = 0.03f;
constexpr float VIBRATO_HERTZ = 6.1f;
constexpr float VIBRATO_SEMITONES = 0.3f;
constexpr float VIBRATO_ONSET = 0.45f;  // seconds
constexpr float GROWL_HERTZ = 31;

/// The mouth at `progress`, 0 to 1, through the syllable. It has a letter's shape in the middle of that letter's time.
Mouth MouthAt(const std::string& syllable, float progress) {
    float total = 0;
    for (const char letter : syllable) total += MOUTHS.at(letter).share;

    Mouth from = MOUTHS.at(syllable.front());
    // Places are counted from the middle of the letter at hand, so this is negative in the first
    // half of the first letter, and the blend stays 0 there. In "la" the shares are 0.25 and 1:
    // progress 0.1 is 0.125 of 1.25, the middle of the l, and gives 0.
    float place = progress * total - from.share / 2;
    for (const char letter : syllable.substr(1)) {
        const Mouth& to = MOUTHS.at(letter);
        const float way = (from.share + to.share) / 2;
        if (place < way) {
            // A consonant is left quickly and reached late; one vowel melts into the next.
            const float span = std::min(from.share, to.share);
            // From a long letter to a short one the blend waits, then ends exactly at the short
            // letter's middle: from a to m the way is 0.7 and the blend runs from 0.3 to 0.7. From
            // l to a it runs from 0 to 0.25 of a way of 0.625. With equal shares it takes the
            // whole way.
            const float begin = from.share > to.share ? way - span : 0;
            const float blend = glm::smoothstep(begin, begin + span, place);
            return {glm::mix(from.formants, to.formants, blend), glm::mix(from.openness, to.openness, blend)};
        }
        place -= way;
        from = to;
    }
    // Reached past the last letter's middle, and so also in the tail after the note's end, where
    // progress exceeds 1.
    return from;
}

/// The levels of the harmonics of `hertz`, with the same power whatever the vowel.
std::array<float, HARMONICS> Spectrum(float hertz, glm::vec3 formants) {
    // Sets the first harmonic alone; the others start at 0. The loop must add to the levels, not
    // assign them, or the chest level is lost.
    std::array<float, HARMONICS> levels{CHEST_LEVEL};
    float power = 0;
    for (std::size_t i = 0; i < HARMONICS; ++i) {
        const auto number = float(i + 1);
        // Distance is counted in widths: a harmonic 170 Hz from the first formant gets half of
        // that formant's level.
        const glm::vec3 distance = (hertz * number - formants) / FORMANT_WIDTHS;
        const glm::vec3 response = FORMANT_LEVELS / (1.0f + distance * distance);
        levels[i] += (response.x + response.y + response.z) / number;
        power += levels[i] * levels[i];
    }
    // Makes the squares of the levels add up to 1, so that a vowel whose formants fall between
    // harmonics is not quieter than another.
    for (float& level : levels) level /= std::sqrt(power);
    return levels;
}

}  // namespace

// A syllable's letters have to pass this before Play, because MouthAt finds them with at(), which
// throws on a letter outside the table.
bool Voice::CanSay(char letter) {
    return MOUTHS.contains(letter);
}

Signal Voice::Play(const Note& note) const {
    // MouthAt takes the first letter, so the syllable cannot stay empty.
    const std::string syllable = note.syllable.empty() ? "la" : note.syllable;
    Signal signal((ToSamples(note.length) / BLOCK + 2) * BLOCK);
    std::array<Oscillator, HARMONICS> oscillators;

    for (std::size_t at = 0; at < signal.size(); at += BLOCK) {
        const float time = ToSeconds(at);
        const float waver = VIBRATO_SEMITONES * std::min(time / VIBRATO_ONSET, 1.0f) * Sine(VIBRATO_HERTZ * time);
        const float hertz = ToHertz(note.PitchAt(time) + waver + SCOOP * std::exp(-time / SCOOP_SECONDS));
        const Mouth mouth = MouthAt(syllable, time / note.length);
        // The growl swings the loudness between 1 - growlDepth and 1 + growlDepth. The release is
        // capped at half the note: one of 0.08 seconds gets 0.04 instead of 0.06.
        const float level = mouth.openness * (1 + growlDepth * Sine(GROWL_HERTZ * time)) *
                            Envelope(time, ATTACK, std::min(RELEASE, note.length / 2), note.length);
        // Dividing lowers the formants of a larger mouth: size 2 moves 1050 Hz to 525.
        const auto spectrum = Spectrum(hertz, mouth.formants / mouthSize);
        for (std::size_t i = 0; i < HARMONICS; ++i) {
            oscillators[i].Add(&signal[at], hertz * float(i + 1), level * spectrum[i]);
        }
    }

    // The breath letter has an openness of 0, which silences the harmonics at its middle; this
    // noise is heard in their place. Further on in a syllable the letter gets no noise.
    if (syllable.front() == BREATH_LETTER) {
        Note puff = note;
        puff.length = std::min(note.length / 2, LONGEST_BREATH);
        puff.pitches = {BREATH_PITCH};
        const Signal breath = Noise{}.Play(puff);
        MixInto(signal, breath, 0, BREATH_LOUDNESS / Loudness(breath));
    }
    return signal;
}

}  // namespace tools
