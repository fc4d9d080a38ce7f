/*
 * Reads one stream, sound or pictures, out of a file held in memory. FFmpeg fetches the bytes
 * through `Read` and `Seek`, which share `m_position`. `NextFrame` then alternates between asking
 * the codec for a frame and sending it packets until the stream is drained.
 */
#include "platform/video/ffmpeg/Track.h"

#include <algorithm>

namespace engine::ffmpeg {

namespace {

constexpr int READ_BUFFER_BYTES = 32 * 1024;

/// Containers that hold their own media. Playlists and the like would name other files.
constexpr const char* CONTAINERS = "mov,mp4,matroska,webm";

// FFmpeg calls this hook when a container wants to open a further file; the answer is an error.
int RefuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    return AVERROR(EPERM);
}

}  // namespace

Track::Track(std::string_view file, AVMediaType type) : m_file(file) {
    OpenFile();
    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(m_format.get(), type, -1, -1, &decoder, 0);
    // A file without such a stream is no error, and the track is left without a codec. Other
    // failures, such as a missing decoder, throw in `Check`.
    if (index == AVERROR_STREAM_NOT_FOUND) return;

    m_stream = m_format->streams[Check(index)];
    m_codec = Own(avcodec_alloc_context3(decoder));
    Check(avcodec_parameters_to_context(m_codec.get(), m_stream->codecpar));
    m_codec->pkt_timebase = m_stream->time_base;
    m_codec->max_pixels = LONGEST_SIDE * LONGEST_SIDE;
    Check(avcodec_open2(m_codec.get(), decoder, nullptr));
}

void Track::OpenFile() {
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(READ_BUFFER_BYTES));
    // The reader keeps `this` for its callbacks, so the track must not move while the reader
    // lives.
    m_reader = Own(avio_alloc_context(buffer, READ_BUFFER_BYTES, 0, this, Read, nullptr, Seek));

    // A failed opening frees the context, so it has no owner before that.
    AVFormatContext* format = Own(avformat_alloc_context()).release();
    format->pb = m_reader.get();
    format->io_open = RefuseToOpen;
    format->format_whitelist = av_strdup(CONTAINERS);
    format->protocol_whitelist = av_strdup("none");
    Check(avformat_open_input(&format, "", nullptr, nullptr));
    // Ownership begins only after the opening has succeeded; otherwise the context would be freed
    // twice.
    m_format.reset(format);
    Check(avformat_find_stream_info(format, nullptr));
}

Owned<AVFrame> Track::NextFrame() {
    auto frame = Own(av_frame_alloc());
    int result = 0;
    while ((result = avcodec_receive_frame(m_codec.get(), frame.get())) == AVERROR(EAGAIN)) SendPacket();
    if (result == AVERROR_EOF) return nullptr;
    Check(result);
    return frame;
}

void Track::SendPacket() {
    const auto packet = Own(av_packet_alloc());
    const int result = av_read_frame(m_format.get(), packet.get());
    if (result == AVERROR_EOF) {
        // An empty packet makes the codec give out the frames it still holds; after them it
        // reports the end.
        Check(avcodec_send_packet(m_codec.get(), nullptr));
        return;
    }
    Check(result);
    // Packets of other streams are dropped, and the loop in `NextFrame` asks again.
    if (packet->stream_index == m_stream->index) Check(avcodec_send_packet(m_codec.get(), packet.get()));
}

double Track::TimeOf(const AVFrame& frame) const {
    if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return 0;
    const double start = m_format->start_time == AV_NOPTS_VALUE ? 0 : double(m_format->start_time) / AV_TIME_BASE;
    // Times count from the start of the file, not of this stream. A timestamp of 3000 in units of
    // 1/1000 second, with a file start of 0.5, gives 2.5.
    return double(frame.best_effort_timestamp) * av_q2d(m_stream->time_base) - start;
}

double Track::FileLength() const {
    return m_format->duration > 0 ? double(m_format->duration) / AV_TIME_BASE : 0;
}

int Track::Read(void* track, std::uint8_t* buffer, int size) {
    auto& self = *static_cast<Track*>(track);
    if (self.m_position >= self.m_file.size()) return AVERROR_EOF;
    // Near the end the copy is shorter: at position 90 of 100 bytes, a request for 32 yields 10.
    // The check before it matters, as `copy` throws for a position past the end.
    const std::size_t count = self.m_file.copy(reinterpret_cast<char*>(buffer), std::size_t(size), self.m_position);
    self.m_position += count;
    return int(count);
}

std::int64_t Track::Seek(void* track, std::int64_t offset, int whence) {
    auto& self = *static_cast<Track*>(track);
    // FFmpeg asks for the size this way, and the position must stay as it is.
    if (whence & AVSEEK_SIZE) return std::int64_t(self.m_file.size());
    if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0) return AVERROR(EINVAL);
    // A position past the end is accepted here; the next `Read` then reports the end.
    self.m_position = std::size_t(offset);
    return offset;
}

}  // namespace engine::ffmpeg
