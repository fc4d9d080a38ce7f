/// The house in its tree.
#pragma once

#include "platform/scene/Scene.h"

namespace content {

engine::SceneDef MapScene();

}  // namespace content
