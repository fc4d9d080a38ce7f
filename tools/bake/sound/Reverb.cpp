/*
 * Simulates a room by feeding the sound, without its bass, through eight echo lines side by side
 * and then four diffusers in a row. The echo lines make the ringing, and the diffusers smear it
 * into a smooth wash. Only this wet part is returned; the mixer adds it to the dry sound.
 */
#include "tools/bake/sound/Reverb.h"

#include <cmath>

namespace tools {
namespace {

constexpr float RING_SECONDS = 1.2f;  // to fall by 60 dB
constexpr float RING_DECIBELS = -60;
constexpr float WALL_DAMPING = 0.35f;
constexpr float DIFFUSION = 0.6f;
constexpr float ECHO_LEVEL = 0.2f;
constexpr float LOWEST_HERTZ = 250;  // a ringing bass only muddies

// In samples, and prime, so that the echoes never line up into a pitch.
constexpr std::size_t ECHO_DELAYS[] = {1031, 1153, 1297, 1427, 1567, 1709, 1867, 2011};
constexpr std::size_t DIFFUSER_DELAYS[] = {131, 241, 389, 587};
constexpr std::size_t CHANNEL_SPREAD = 30;

void AddEchoes(Signal& wet, const Signal& dry, std::size_t delay) {
    // Longer lines repeat less often, so they lose more per round and all of them fade equally
    // fast. A delay of 1031 samples, 0.023 s, loses 1.17 dB, a factor of 0.87.
    const float feedback = FromDecibels(RING_DECIBELS * ToSeconds(delay) / RING_SECONDS);
    Signal line(delay);
    float dulled = 0;
    for (std::size_t i = 0; i < wet.size(); ++i) {
        // The slot still holds what was stored `delay` samples ago, so it must be read before it
        // is overwritten below.
        float& echo = line[i % delay];
        wet[i] += echo * ECHO_LEVEL;
        // Smoothing inside the loop makes high tones die sooner than low ones.
        dulled = echo + (dulled - echo) * WALL_DAMPING;
        echo = dry[i] + dulled * feedback;
    }
}

// An all-pass filter: it spreads echoes in time but leaves the strength of each frequency alone.
void Diffuse(Signal& wet, std::size_t delay) {
    Signal line(delay);
    for (std::size_t i = 0; i < wet.size(); ++i) {
        const float delayed = line[i % delay];
        line[i % delay] = wet[i] + delayed * DIFFUSION;
        wet[i] = delayed - line[i % delay] * DIFFUSION;
    }
}

}  // namespace

Signal Reverberate(const Signal& dry, std::size_t channel) {
    Signal input = dry;
    // The added silence gives the ringing time to fade.
    input.resize(dry.size() + ToSamples(RING_SECONDS));
    Filter filter(LOWEST_HERTZ);
    for (float& sample : input) sample = filter.Pass(sample).high;

    Signal wet(input.size());
    for (const std::size_t delay : ECHO_DELAYS) AddEchoes(wet, input, delay + channel * CHANNEL_SPREAD);
    for (const std::size_t delay : DIFFUSER_DELAYS) Diffuse(wet, delay + channel * CHANNEL_SPREAD);
    return wet;
}

}  // namespace tools
