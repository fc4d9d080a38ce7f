/// Turns the running renderers into one frame's triangles.
#pragma once

#include "platform/render/GraphicsDevice.h"

namespace engine {

/// What the main camera sees, and the overlays on top. It needs no device.
DrawList PaintScenes();

}  // namespace engine
