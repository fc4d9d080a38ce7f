/// The synthesiser's building blocks: a run of samples, an oscillator, filters and a loudness meter.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace tools {

constexpr int SAMPLE_RATE = 44100;

/// Pitch, level and timbre change slowly enough to be worked out once for this many samples.
constexpr std::size_t BLOCK = 32;

/// One channel of sound; 1 is full scale.
using Signal = std::vector<float>;

std::size_t ToSamples(double seconds);
float ToSeconds(std::size_t samples);
float FromDecibels(float decibels);
/// A pitch counts semitones: 60 is middle C and 69 is 440 Hz.
float ToHertz(float pitch);
float Sine(float turns);

/// The level, 0 to 1, of a sound that fades in over `attack`, and out over `release` to end at `length`.
float Envelope(float time, float attack, float release, float length);

/// The RMS level of the loudest fifth of a second, which is about how the ear weighs a short sound.
float Loudness(const Signal& signal);

/// Adds `signal` to `target` from the sample `offset` on, lengthening `target` as needed.
void MixInto(Signal& target, const Signal& signal, std::size_t offset, float gain);

/// A sine wave that slides to each new level, so that a change never clicks.
class Oscillator {
public:
    /// Adds one `BLOCK` of samples to `block`. Tones too high to be pleasant fade out.
    void Add(float* block, float hertz, float level);

private:
    float m_phase = 0;
    float m_level = 0;
};

/// A two-pole filter that stays stable while it is retuned.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    explicit Filter(float hertz, float resonance = 0.7f);
    void Tune(float hertz);
    Output Pass(float sample);

private:
    float m_damping;
    float m_warp = 0;
    std::array<float, 2> m_state{};
};

}  // namespace tools
