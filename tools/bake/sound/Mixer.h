/// Plays a sound's tracks together and masters the result.
#pragma once

#include "platform/audio/wave/WaveFile.h"
#include "tools/bake/sound/Score.h"

namespace tools {

/// The sound at its loudness, or as near as its peaks allow. It is stereo when a track is panned.
engine::Wave Mix(const Sound& sound);

}  // namespace tools
