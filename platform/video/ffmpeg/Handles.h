/// Owners of FFmpeg's objects, and its error codes as exceptions.
#pragma once

#include <memory>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine::ffmpeg {

struct Free {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }

    void operator()(AVFormatContext* format) const {
        if (format->iformat) return avformat_close_input(&format);
        avio_closep(&format->pb);
        avformat_free_context(format);
    }

    void operator()(AVIOContext* reader) const {
        av_freep(&reader->buffer);
        avio_context_free(&reader);
    }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

/// Takes what the library has just made; throws if it made nothing.
template <class T>
Owned<T> Own(T* made) {
    if (!made) throw std::runtime_error("The format is not supported");
    return Owned<T>(made);
}

/// Passes a result on, unless it is an error.
inline int Check(int result) {
    if (result >= 0) return result;
    char text[AV_ERROR_MAX_STRING_SIZE];
    throw std::runtime_error(av_make_error_string(text, sizeof text, result));
}

}  // namespace engine::ffmpeg
