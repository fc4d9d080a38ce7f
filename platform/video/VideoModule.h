/// The way to the decoding module, which is loaded when the first video is opened and then stays.
#pragma once

#include "platform/video/VideoDecoder.h"

namespace engine {

/// Slow, so it is for a worker. Throws if the module is missing or the bytes are no video.
std::shared_ptr<VideoDecoder> OpenVideoFile(std::string file);

}  // namespace engine
