/// Reads and writes the 16-bit WAV files that sounds are baked into.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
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

/// A file that `WriteWave` wrote, read a piece at a time, so that a long sound need not be held whole.
class WaveReader {
public:
    /// Nothing when `ReadWaveFormat` finds nothing.
    static std::optional<WaveReader> Open(const std::filesystem::path& file);

    const WaveFormat& Format() const { return m_format; }

    /// Goes to that frame, or to the end if there is no such frame.
    void Seek(std::size_t frame);

    /// Fills `samples` from where it is, with whole frames, as far as the file goes. How many samples it gave: fewer
    /// only at the end, and none once the file cannot be read.
    std::size_t Read(std::span<std::int16_t> samples);

private:
    WaveReader(std::ifstream in, const WaveFormat& format) : m_in(std::move(in)), m_format(format) {}

    std::ifstream m_in;
    WaveFormat m_format;
    std::size_t m_frame = 0;  // the next one to be read
};
[[nodiscard]] bool WriteWave(const std::filesystem::path& file, const Wave& wave);

}  // namespace engine
