/// The pictures or the sound of a video file in memory, decoded in order.
#pragma once

#include <string_view>

#include "platform/video/ffmpeg/Handles.h"

namespace engine::ffmpeg {

/// It reads the bytes that it is given and nothing else, whatever they refer to.
class Track {
public:
    /// No picture is wider or higher.
    static constexpr int LONGEST_SIDE = 4096;

    /// `file` must outlive it.
    Track(std::string_view file, AVMediaType type);
    Track(const Track&) = delete;
    Track& operator=(const Track&) = delete;

    /// Whether the file has such a track. Nothing else may be called if not.
    bool Exists() const { return m_stream != nullptr; }

    /// Null after the last one.
    Owned<AVFrame> NextFrame();

    /// In seconds from the file's beginning.
    double TimeOf(const AVFrame& frame) const;

    /// Of the whole file, in seconds; 0 if it does not tell.
    double FileLength() const;

private:
    static int Read(void* track, std::uint8_t* buffer, int size);
    static std::int64_t Seek(void* track, std::int64_t offset, int whence);

    void OpenFile();
    void SendPacket();

    std::string_view m_file;
    std::size_t m_position = 0;
    Owned<AVIOContext> m_reader;
    Owned<AVFormatContext> m_format;
    Owned<AVCodecContext> m_codec;
    const AVStream* m_stream = nullptr;
};

}  // namespace engine::ffmpeg
