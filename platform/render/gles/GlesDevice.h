/// The graphics device on OpenGL ES 3.
#pragma once

#include <memory>

#include "platform/render/GraphicsDevice.h"

namespace engine {

enum class DrawTarget {
    Window,    // the context's own surface, which needs a stencil buffer
    Offscreen  // a buffer that follows the screen's size
};

/// Needs a current context, which must outlive it. Throws `StartError` if that cannot do the job.
std::unique_ptr<GraphicsDevice> MakeGlesDevice(DrawTarget target);

}  // namespace engine
