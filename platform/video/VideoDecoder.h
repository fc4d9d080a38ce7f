/// What the engine asks of a video library. The module that answers sees nothing else of the engine.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// What is known of a video once it is open. It never changes.
struct VideoContents {
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    int width = 0;
    int height = 0;
    double length = 0;                // seconds; 0 if the file does not tell
    std::vector<std::int16_t> sound;  // interleaved; empty for a silent film

    double SoundLength() const { return double(sound.size()) / CHANNELS / SAMPLE_RATE; }
};

struct VideoPicture {
    std::string pixels;  // opaque RGBA, top row first; empty while the last picture still stands
    bool isLast = false;
};

/// One thread at a time may decode, and it should not be the main one. A damaged file throws `std::runtime_error`.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    /// Any thread.
    virtual const VideoContents& Contents() const = 0;

    /// The picture that is due `seconds` into the video. Unless that is later than the last time asked for, it decodes
    /// again from the beginning.
    virtual VideoPicture PictureAt(double seconds) = 0;
};

/// The module's one function, which opens a video file from its bytes.
using OpenVideoFunction = void(std::string file, std::shared_ptr<VideoDecoder>& decoder);
constexpr const char* OPEN_VIDEO_SYMBOL = "OpenVideo";

}  // namespace engine
