/*
 * Provides the conversions, level measurement, mixing, sine oscillator and filter that the
 * instruments, reverb and mixer build on. The free functions keep no state. An oscillator or
 * filter remembers where its last call ended, so each run of sound needs its own, fed in order.
 */
#include "tools/bake/sound/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/Math.h"

namespace tools {
namespace {

using engine::PI;

constexpr float TUNING_PITCH = 69;
constexpr float TUNING_HERTZ = 440;
constexpr double LOUDNESS_WINDOW = 0.2;  // seconds
constexpr float BRIGHT_HERTZ = 6000;
constexpr float HIGHEST_HERTZ = 12000;
constexpr float INAUDIBLE = 1e-5f;

}  // namespace

std::size_t ToSamples(double seconds) {
    return std::size_t(std::llround(seconds * SAMPLE_RATE));
}

float ToSeconds(std::size_t samples) {
    return float(samples) / SAMPLE_RATE;
}

// Amplitude, not power: -20 dB is a factor of 0.1.
float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float ToHertz(float pitch) {
    return TUNING_HERTZ * std::exp2((pitch - TUNING_PITCH) / 12);
}

float Sine(float turns) {
    return std::sin(2 * PI * turns);
}

// When the fades overlap, their product stays below 1. Neither fade may have a length of 0, for
// which `smoothstep` is undefined.
float Envelope(float time, float attack, float release, float length) {
    return glm::smoothstep(0.0f, attack, time) * glm::smoothstep(0.0f, release, length - time);
}

float Loudness(const Signal& signal) {
    const std::size_t window = ToSamples(LOUDNESS_WINDOW);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        energy += signal[i] * signal[i];
        // Subtracting the sample that leaves the window keeps the sum current without adding it
        // all up again.
        if (i >= window) energy -= signal[i - window] * signal[i - window];
        most = std::max(most, energy);
    }
    // Dividing by the whole window makes brief sounds count as quieter: a steady 0.05 s fills a
    // quarter of it and measures half its RMS level.
    return float(std::sqrt(most / double(window)));
}

void MixInto(Signal& target, const Signal& signal, std::size_t offset, float gain) {
    target.resize(std::max(target.size(), offset + signal.size()));
    for (std::size_t i = 0; i < signal.size(); ++i) target[offset + i] += signal[i] * gain;
}

void Oscillator::Add(float* block, float hertz, float level) {
    // At 9000 Hz, midway through the fade, half the level is left.
    level *= 1 - glm::smoothstep(BRIGHT_HERTZ, HIGHEST_HERTZ, hertz);
    const float step = hertz / SAMPLE_RATE;
    // The old level counts too, so that a tone going silent still plays its slide down.
    if (std::max(level, m_level) > INAUDIBLE) {
        // Each sample of a sine follows from the two before it, far more cheaply than from its phase.
        const double twiceCosine = 2 * std::cos(2 * std::numbers::pi * step);
        // Starting each block from real sines keeps rounding errors from building up.
        double before = Sine(m_phase - step);
        double now = Sine(m_phase);
        const float slide = (level - m_level) / BLOCK;
        for (std::size_t i = 0; i < BLOCK; ++i) {
            block[i] += float(now) * (m_level + slide * float(i));
            const double next = twiceCosine * now - before;
            before = now;
            now = next;
        }
    }
    // The phase advances through silent blocks as well, and continues across a change of pitch
    // without a jump. Keeping it within one turn preserves its precision.
    m_phase = glm::fract(m_phase + step * BLOCK);
    m_level = level;
}

Filter::Filter(float hertz, float resonance) : m_damping(1 / resonance) {
    Tune(hertz);
}

void Filter::Tune(float hertz) {
    // The tangent grows without bound towards half the sample rate; the cap stays well below that.
    m_warp = std::tan(PI * std::min(hertz, HIGHEST_HERTZ) / SAMPLE_RATE);
}

// Call it once per sample, in order. `high` is solved from the new sample and the stored state
// together, and the state then moves on. The three outputs add up to the input, and scaling the
// band by the damping keeps its peak at 1 for any resonance.
Filter::Output Filter::Pass(float sample) {
    const float high = (sample - (m_damping + m_warp) * m_state[0] - m_state[1]) / (1 + m_warp * (m_warp + m_damping));
    const float band = m_warp * high + m_state[0];
    const float low = m_warp * band + m_state[1];
    m_state = {m_warp * high + band, m_warp * band + low};
    return {low, band * m_damping, high};
}

}  // namespace tools
