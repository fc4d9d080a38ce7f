/// The list of all that runs as the process starts.
#pragma once

#include "platform/scene/StartHooks.h"

namespace app {

engine::StartHooks Hooks();

}  // namespace app
