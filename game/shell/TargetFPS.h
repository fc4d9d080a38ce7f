/// The game's frame rate.
#pragma once

#include "platform/base/Application.h"

namespace game {

struct TargetFPS {
    /// A start hook: one frame for each refresh of the display.
    static void InitializeFPS() { engine::Application::vSyncCount = 1; }
};

}  // namespace game
