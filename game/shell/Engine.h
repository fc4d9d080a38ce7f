/// The game is written in the engine's words.
#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Object.h"

namespace game {

using namespace engine;

}  // namespace game
