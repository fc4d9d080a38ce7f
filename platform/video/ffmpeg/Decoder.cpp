/// The decoding module: a `VideoDecoder` on FFmpeg's libraries.
#include <optional>
#include <type_traits>

#include "platform/video/VideoDecoder.h"
#include "platform/video/ffmpeg/Track.h"

namespace engine::ffmpeg {

namespace {

constexpr int PIXEL_BYTES = 4;

/// The sound is kept whole, at 10 MB a minute, so a longer film goes on in silence.
constexpr double LONGEST_SOUND = 15 * 60;

std::vector<std::int16_t> DecodeSound(std::string_view file) {
    Track track(file, AVMEDIA_TYPE_AUDIO);
    if (!track.Exists()) return {};

    VideoContents contents;
    const auto resampler = Own(swr_alloc());
    while (contents.SoundLength() < LONGEST_SOUND) {
        const auto frame = track.NextFrame();
        if (!frame) break;
        if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
            av_channel_layout_default(&frame->ch_layout, frame->ch_layout.nb_channels);
        }
        const auto converted = Own(av_frame_alloc());
        converted->format = AV_SAMPLE_FMT_S16;
        converted->sample_rate = VideoContents::SAMPLE_RATE;
        av_channel_layout_default(&converted->ch_layout, VideoContents::CHANNELS);
        Check(swr_convert_frame(resampler.get(), converted.get(), frame.get()));
        const auto* samples = reinterpret_cast<const std::int16_t*>(converted->data[0]);
        contents.sound.insert(contents.sound.end(), samples, samples + converted->nb_samples * VideoContents::CHANNELS);
    }
    return std::move(contents.sound);
}

class Decoder : public VideoDecoder {
public:
    explicit Decoder(std::string file) : m_file(std::move(file)) {
        Rewind();
        m_contents = {m_next->width, m_next->height, m_pictures->FileLength(), DecodeSound(m_file)};
    }

    const VideoContents& Contents() const override { return m_contents; }

    VideoPicture PictureAt(double seconds) override {
        if (m_lastAsked && seconds <= *m_lastAsked) Rewind();

        // The first picture is due at once, even if the sound begins before it.
        Owned<AVFrame> due;
        while (m_next && (m_pictures->TimeOf(*m_next) <= seconds || (!m_lastAsked && !due))) {
            due = std::move(m_next);
            m_next = m_pictures->NextFrame();
        }
        m_lastAsked = seconds;
        return {.pixels = due ? PixelsOf(*due) : "", .isLast = !m_next};
    }

private:
    void Rewind() {
        m_lastAsked.reset();
        m_pictures.emplace(m_file, AVMEDIA_TYPE_VIDEO);
        m_next = m_pictures->Exists() ? m_pictures->NextFrame() : nullptr;
        if (!m_next) throw std::runtime_error("The file has no pictures");
    }

    std::string PixelsOf(const AVFrame& frame) {
        const int width = m_contents.width;
        const int height = m_contents.height;
        m_scaler = Own(sws_getCachedContext(m_scaler.release(), frame.width, frame.height, AVPixelFormat(frame.format),
                                            width, height, AV_PIX_FMT_RGB0, SWS_BILINEAR, nullptr, nullptr, nullptr));

        // The scaler writes past the end of a row, so it gets a frame with the library's own padding.
        const auto scaled = Own(av_frame_alloc());
        Check(sws_scale_frame(m_scaler.get(), scaled.get(), &frame));
        std::string pixels;
        pixels.reserve(std::size_t(width) * height * PIXEL_BYTES);
        for (int y = 0; y < height; ++y) {
            const auto* row = scaled->data[0] + std::ptrdiff_t(y) * scaled->linesize[0];
            pixels.append(reinterpret_cast<const char*>(row), std::size_t(width) * PIXEL_BYTES);
        }
        for (std::size_t alpha = PIXEL_BYTES - 1; alpha < pixels.size(); alpha += PIXEL_BYTES) pixels[alpha] = '\xff';
        return pixels;
    }

    const std::string m_file;
    VideoContents m_contents;
    std::optional<Track> m_pictures;
    Owned<AVFrame> m_next;  // decoded, and not due yet
    Owned<SwsContext> m_scaler;
    std::optional<double> m_lastAsked;
};

}  // namespace

extern "C" [[gnu::visibility("default")]] void OpenVideo(std::string file, std::shared_ptr<VideoDecoder>& decoder) {
    // What goes wrong is told by an exception, and belongs in the engine's log.
    [[maybe_unused]] static const bool s_quiet = (av_log_set_level(AV_LOG_QUIET), true);
    decoder = std::make_shared<Decoder>(std::move(file));
}

static_assert(std::is_same_v<decltype(OpenVideo), OpenVideoFunction>);

}  // namespace engine::ffmpeg
