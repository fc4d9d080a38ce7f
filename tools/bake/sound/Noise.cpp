/*
 * Shapes white noise into a note with two band filters in a row, both following the note's pitch.
 * An envelope and a random flutter set the level. Filters, flutter and generator are made afresh
 * for each note, so notes can be played in any order.
 */
#include "tools/bake/sound/Noise.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace tools {
namespace {

constexpr float SHORTEST_ATTACK = 0.004f;  // seconds
constexpr float FLUTTER_SMOOTHING = 0.01f;

}  // namespace

Signal Noise::Play(const Note& note) const {
    // Seeded by the note, so that no two sound quite alike and yet every bake is the same.
    std::mt19937 generator(unsigned(ToSamples(note.start)));
    const auto chance = [&] { return float(generator()) / float(std::mt19937::max()); };

    // The minimum keeps both ramps from having no width, even at an attack of 0. A one-second note
    // with attack 0.25 swells for 0.25 s and fades for 0.75 s.
    const float swell = std::max(attack * note.length, SHORTEST_ATTACK);
    const float fade = std::max(note.length - swell, SHORTEST_ATTACK);
    Filter first(0, resonance);
    Filter second(0, resonance);
    float flutter = 1;
    float flutterGoal = 1;

    Signal signal(ToSamples(note.length));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float time = ToSeconds(i);
        // The first sample also lands here, which tunes the filters before they are used.
        if (i % BLOCK == 0) {
            const float hertz = ToHertz(note.PitchAt(time));
            first.Tune(hertz);
            second.Tune(hertz);
        }
        // At 70 Hz this comes true about 70 times a second, and at 0 never. The product of two
        // chances favours low levels.
        if (chance() < flutterHertz / SAMPLE_RATE) flutterGoal = chance() * chance();
        // Closing 1% of the gap per sample turns jumps into quick slides that do not click.
        flutter += (flutterGoal - flutter) * FLUTTER_SMOOTHING;

        const float level = flutter * std::pow(Envelope(time, swell, fade, note.length), fadePower);
        signal[i] = second.Pass(first.Pass(2 * chance() - 1).band).band * level;
    }
    return signal;
}

}  // namespace tools
