/// The two scenes between the studio's logo and the house.
#pragma once

#include "platform/scene/Scene.h"

namespace content {

/// The title with its play button, and for a new player the tutorial. It also opens over the map.
engine::SceneDef IntroScene();

/// Lets the club's button on the title answer a press as the game's own buttons do.
void DressClubButton();

engine::SceneDef LoadingScene();

}  // namespace content
