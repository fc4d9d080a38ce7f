/*
 * Turns a 44-byte header and 16-bit samples into a WAV file and back. `HeaderOf` derives a header
 * from a format: writing puts it out, and reading rebuilds it to compare with the one found, so
 * both sides agree on what a file looks like. `ReadWave` goes through a `WaveReader`, which has
 * the header checked and then walks the samples behind it by frame.
 */
#include "platform/audio/wave/WaveFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>

namespace engine {
namespace {

constexpr std::size_t SAMPLE_BYTES = sizeof(std::int16_t);
constexpr std::uint32_t HEADER_BYTES_AFTER_SIZE = 36;

struct Header {
    using Tag = std::array<char, 4>;

    Tag riff{'R', 'I', 'F', 'F'};
    std::uint32_t riffBytes = 0;
    Tag wave{'W', 'A', 'V', 'E'};
    Tag format{'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t encoding = 1;  // uncompressed
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t frameBytes = 0;
    std::uint16_t sampleBits = 16;
    Tag data{'d', 'a', 't', 'a'};
    std::uint32_t dataBytes = 0;

    bool operator==(const Header&) const = default;
};
static_assert(sizeof(Header) == 44 && std::endian::native == std::endian::little, "read and written as it lies");

// For 100 stereo frames: 4 bytes a frame, 400 of data and 436 after the size field, in a file of
// 444.
Header HeaderOf(const WaveFormat& format) {
    Header header;
    header.channels = std::uint16_t(format.channels);
    header.sampleRate = std::uint32_t(format.sampleRate);
    header.frameBytes = std::uint16_t(header.channels * SAMPLE_BYTES);
    header.bytesPerSecond = header.sampleRate * header.frameBytes;
    header.dataBytes = std::uint32_t(format.frames * header.frameBytes);
    header.riffBytes = header.dataBytes + HEADER_BYTES_AFTER_SIZE;
    return header;
}

}  // namespace

std::optional<WaveFormat> ReadWaveFormat(const std::filesystem::path& file) {
    Header header;
    if (!std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header)) return {};
    // Comes before the division below, which zero channels would break.
    if (header.channels != 1 && header.channels != 2) return {};

    const WaveFormat format{header.channels, int(header.sampleRate),
                            header.dataBytes / (header.channels * SAMPLE_BYTES)};
    std::error_code error;
    // A failed `file_size` gives the largest value there is, which no header can match.
    const bool whole = std::filesystem::file_size(file, error) == sizeof header + header.dataBytes;
    // One comparison covers the tags, the encoding and the derived sizes. Data that is no whole
    // number of frames fails too: 402 stereo bytes make 100 frames, whose header says 400.
    if (!whole || format.sampleRate <= 0 || format.frames == 0 || header != HeaderOf(format)) return {};
    return format;
}

std::optional<Wave> ReadWave(const std::filesystem::path& file) {
    auto reader = WaveReader::Open(file);
    if (!reader) return {};
    Wave wave{reader->Format(), std::vector<std::int16_t>(reader->Format().frames * reader->Format().channels)};
    if (reader->Read(wave.samples) != wave.samples.size()) return {};
    return wave;
}

std::optional<WaveReader> WaveReader::Open(const std::filesystem::path& file) {
    const auto format = ReadWaveFormat(file);
    if (!format) return {};
    std::ifstream in(file, std::ios::binary);
    if (!in.seekg(sizeof(Header))) return {};
    return WaveReader(std::move(in), *format);
}

void WaveReader::Seek(std::size_t frame) {
    m_frame = std::min(frame, m_format.frames);
    // After a failed read the stream refuses to seek until its state is cleared.
    m_in.clear();
    m_in.seekg(std::streamoff(sizeof(Header) + m_frame * m_format.channels * SAMPLE_BYTES));
}

std::size_t WaveReader::Read(std::span<std::int16_t> samples) {
    const std::size_t channels = m_format.channels;
    // Rounds down to whole frames: room for 5 stereo samples takes 2 frames and returns 4.
    const std::size_t frames = std::min(samples.size() / channels, m_format.frames - m_frame);
    if (frames == 0 ||
        !m_in.read(reinterpret_cast<char*>(samples.data()), std::streamsize(frames * channels * SAMPLE_BYTES)))
        return 0;
    m_frame += frames;
    return frames * channels;
}

// The byte count comes from the format, so `samples` must hold at least `frames` times `channels`
// values.
bool WriteWave(const std::filesystem::path& file, const Wave& wave) {
    const Header header = HeaderOf(wave.format);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(wave.samples.data()), header.dataBytes);
    // The flush brings out write errors that buffering would hide until after the return.
    return out.flush().good();
}

}  // namespace engine
