/*
 * Encodes a `Film` as MPEG-4 video and mono AAC sound in one file through FFmpeg. `WriteFilm` sets
 * up the container and an `Encoder` for each stream, writes the header, feeds in the pictures and
 * then the sound, and closes with the trailer. That order matters: both streams must exist before
 * the header, and both encoders must be drained before the trailer. `Check` guards most of the
 * FFmpeg calls that return a status.
 */
#include "tools/bake/film/Film.h"

#include <algorithm>

#include "platform/video/ffmpeg/Handles.h"

namespace tools {

namespace {

using namespace engine::ffmpeg;

constexpr int QUANTISER = 3;  // from 2, the finest, to 31
constexpr int SOUND_BITS_PER_SECOND = 96'000;

/// One stream of the file, with its encoder.
class Encoder {
public:
    Encoder(AVFormatContext& file, AVCodecID id, const std::function<void(AVCodecContext&)>& configure)
        : m_file(file), m_codec(Own(avcodec_alloc_context3(avcodec_find_encoder(id)))) {
        // The settings must be in place before `avcodec_open2`, which reads them.
        configure(*m_codec);
        // Puts the codec's setup data in the container's header instead of the stream, as MP4
        // expects.
        m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(m_codec.get(), nullptr, nullptr));
        m_stream = avformat_new_stream(&file, nullptr);
        m_stream->time_base = m_codec->time_base;
        // Copied after opening, since the encoder makes its setup data only then.
        Check(avcodec_parameters_from_context(m_stream->codecpar, m_codec.get()));
    }

    const AVCodecContext& Codec() const { return *m_codec; }

    /// Null ends the stream.
    void Write(const AVFrame* frame) {
        Check(avcodec_send_frame(m_codec.get(), frame));
        const auto packet = Own(av_packet_alloc());
        // An encoder may hold frames back, so one frame can yield no packet or several. The loop
        // ends when it wants more input or, after the null frame, has nothing left.
        while (avcodec_receive_packet(m_codec.get(), packet.get()) == 0) {
            // Gives a packet without a duration one tick of the encoder's clock, which for
            // pictures is one frame, so that the last one is shown for a time too.
            packet->duration = std::max<std::int64_t>(packet->duration, 1);
            // Writing the header may change the stream's time base from the one asked for, so it
            // is read afresh here.
            av_packet_rescale_ts(packet.get(), m_codec->time_base, m_stream->time_base);
            packet->stream_index = m_stream->index;
            Check(av_interleaved_write_frame(&m_file, packet.get()));
        }
    }

private:
    AVFormatContext& m_file;
    Owned<AVCodecContext> m_codec;
    AVStream* m_stream = nullptr;
};

void WritePictures(Encoder& encoder, const Film& film) {
    // The size stays and only the pixel format changes. YUV420P has one colour sample to 2 by 2
    // pixels, hence the even sides.
    const auto scaler = Own(sws_getContext(film.width, film.height, AV_PIX_FMT_RGBA, film.width, film.height,
                                           AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr));
    for (int index = 0; index < film.frameCount; ++index) {
        // A new frame each time, because the encoder may still hold on to the buffer of an earlier
        // one.
        const auto frame = Own(av_frame_alloc());
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = film.width;
        frame->height = film.height;
        frame->pts = index;
        // With `AV_CODEC_FLAG_QSCALE` the encoder goes by the quality of each frame, so it has to
        // be repeated here.
        frame->quality = encoder.Codec().global_quality;
        Check(av_frame_get_buffer(frame.get(), 0));

        const engine::Bitmap picture = film.draw(index);
        const std::uint8_t* const planes[AV_NUM_DATA_POINTERS] = {picture.At(0, 0)};
        // RGBA lies in a single plane. The stride comes from the film's width, so `draw` must
        // return pictures of the film's size.
        const int strides[AV_NUM_DATA_POINTERS] = {film.width * engine::Bitmap::CHANNELS};
        Check(sws_scale(scaler.get(), planes, strides, 0, film.height, frame->data, frame->linesize));
        encoder.Write(frame.get());
    }
    encoder.Write(nullptr);
}

void WriteSound(Encoder& encoder, const std::vector<float>& sound) {
    // Known only once the encoder is open. AAC usually takes 1024 samples: four seconds at 44100
    // Hz make 172 full frames and a last one of 272.
    const auto frameSize = std::size_t(encoder.Codec().frame_size);
    for (std::size_t start = 0; start < sound.size(); start += frameSize) {
        const auto frame = Own(av_frame_alloc());
        frame->format = AV_SAMPLE_FMT_FLTP;
        frame->nb_samples = int(std::min(frameSize, sound.size() - start));
        // The time base is one sample, so the index of the first sample is the frame's time.
        frame->pts = std::int64_t(start);
        av_channel_layout_default(&frame->ch_layout, 1);
        Check(av_frame_get_buffer(frame.get(), 0));
        std::copy_n(&sound[start], frame->nb_samples, reinterpret_cast<float*>(frame->data[0]));
        encoder.Write(frame.get());
    }
    encoder.Write(nullptr);
}

}  // namespace

void WriteFilm(const std::string& path, const Film& film) {
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* made = nullptr;
    Check(avformat_alloc_output_context2(&made, nullptr, nullptr, path.c_str()));
    const auto file = Own(made);

    // Declared after `file`, so both encoders are destroyed before the container that they refer
    // to.
    Encoder pictures(*file, AV_CODEC_ID_MPEG4, [&](AVCodecContext& codec) {
        codec.width = film.width;
        codec.height = film.height;
        codec.pix_fmt = AV_PIX_FMT_YUV420P;
        codec.time_base = {1, film.frameRate};
        codec.flags |= AV_CODEC_FLAG_QSCALE;
        codec.global_quality = QUANTISER * FF_QP2LAMBDA;
    });
    Encoder sound(*file, AV_CODEC_ID_AAC, [&](AVCodecContext& codec) {
        codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
        codec.sample_rate = film.sampleRate;
        codec.time_base = {1, film.sampleRate};
        codec.bit_rate = SOUND_BITS_PER_SECOND;
        av_channel_layout_default(&codec.ch_layout, 1);
    });

    Check(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE));
    // Must come before the header. The muxer then knows that it can't go back to fill in the
    // length at the end.
    if (film.live) file->pb->seekable = 0;
    Check(avformat_write_header(file.get(), nullptr));
    WritePictures(pictures, film);
    WriteSound(sound, film.sound);
    Check(av_write_trailer(file.get()));
}

}  // namespace tools
