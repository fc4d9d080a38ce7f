/// The house that the child builds: its parts as templates, and its place in the map.
#pragma once

#include "content/kit/Stage.h"

namespace content {

/// Planks, ladders, the root, all furniture, and the puff with which they are put down.
void RegisterHouseTemplates();

/// Before everything that uses the house. The camera gets its controller and its ear.
void AddHouse(Scene& scene, Camera& camera);

/// The ring of a hold, and the bin.
void AddHouseControls(const Hud& hud);

}  // namespace content
