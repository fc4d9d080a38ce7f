/// Sound through OpenAL Soft.
#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"

namespace engine {

/// Null when the machine has no sound device.
std::unique_ptr<AudioBackend> OpenAlSpeakers();
std::unique_ptr<AudioBackend> OpenAlLoopback();

}  // namespace engine
