/// Reads and writes the 16-bit WAV files that sounds are baked into.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

constexpr float FULL_SCALE = 32767;

struct WaveFormat {
    int channels = 1;
    int sampleRate = 0;
    std::size_t frames = 0;  // a frame is one sample of each channel

    double Seconds() const { return static_cast<double>(frames) / sampleRate; }
};

struct Wave {
    WaveFormat format;
    std::vector<std::int16_t> samples;  // channels interleaved
};

/// Reads the header alone. Nothing when the file is missing, cut short or not one that `WriteWave` would write.
std::optional<WaveFormat> ReadWaveFormat(const std::filesystem::path& file);
std::optional<Wave> ReadWave(const std::filesystem::path& file);
[[nodiscard]] bool WriteWave(const std::filesystem::path& file, const Wave& wave);

}  // namespace engine
