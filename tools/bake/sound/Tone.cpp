/*
 * Renders a note as a sum of sine waves, one oscillator for each partial. Pitch and envelope are
 * worked out once for each block, and the oscillators live outside the loop so that a wave can run
 * on into the next block.
 */
#include "tools/bake/sound/Tone.h"

#include <algorithm>
#include <cmath>

namespace tools {
namespace {

constexpr float RING_DECIBELS = -60;
constexpr float DROP_SECONDS = 0.025f;
constexpr float LAST_FADE = 0.02f;  // seconds

}  // namespace

Signal Tone::Play(const Note& note) const {
    // With no release the note's own length plays no part here: the partial that rings longest
    // decides.
    const float length = release > 0 ? note.length + release : std::ranges::max(partials, {}, &Partial::ring).ring;
    Signal signal((ToSamples(length) / BLOCK + 2) * BLOCK);
    std::vector<Oscillator> oscillators(partials.size());

    for (std::size_t at = 0; at < signal.size(); at += BLOCK) {
        const float time = ToSeconds(at);
        const float waver = vibrato.semitones * std::min(time / vibrato.onset, 1.0f) * Sine(vibrato.hertz * time);
        const float hertz = ToHertz(note.PitchAt(time) + waver + drop * std::exp(-time / DROP_SECONDS));
        const float level = Envelope(time, attack, std::max(release, LAST_FADE), length);
        for (std::size_t i = 0; i < partials.size(); ++i) {
            const Partial& partial = partials[i];
            // A ring of 0.5 gives -30 dB after 0.25 seconds and -60 dB after 0.5.
            const float left = partial.ring > 0 ? FromDecibels(RING_DECIBELS * time / partial.ring) : 1;
            oscillators[i].Add(&signal[at], hertz * partial.ratio, level * partial.level * left);
        }
    }
    return signal;
}

}  // namespace tools
