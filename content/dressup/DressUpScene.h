/// The dress-up stage, which opens over the house.
#pragma once

#include "platform/scene/Scene.h"

namespace content {

engine::SceneDef DressUpScene();

/// The animals' padlock, and a button for each outfit that the animals' skeleton has a skin for.
void RegisterDressUpTemplates();

}  // namespace content
