/// A small, soft room for sounds to ring in.
#pragma once

#include "tools/bake/sound/Signal.h"

namespace tools {

/// The room's answer to `dry`, about as loud and somewhat longer. Each `channel` hears a slightly different room,
/// which gives a stereo sound its width.
Signal Reverberate(const Signal& dry, std::size_t channel);

}  // namespace tools
