/// The first scene of the process: the studio's owl opens its umbrella.
#pragma once

#include "platform/scene/Scene.h"

namespace ombrelo {

constexpr const char* LOGO_SCENE_NAME = "Ombrelo_Intro";
constexpr int LOGO_BUILD_INDEX = 0;

/// What `addRoot` adds wakes before all else.
engine::SceneDef LogoScene(std::function<void(engine::Scene&)> addRoot);

}  // namespace ombrelo
