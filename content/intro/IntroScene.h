/// The two scenes between the studio's logo and the house.
#pragma once

#include "platform/scene/Scene.h"

namespace content {

/// The title with its play button, and for a new player the tutorial. It also opens over the map.
engine::SceneDef IntroScene();

engine::SceneDef LoadingScene();

}  // namespace content
