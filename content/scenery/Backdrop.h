/// The world around the house: sky, clouds, hills, the meadow and the great tree.
#pragma once

#include "content/kit/Stage.h"

namespace content {

/// The great tree repeats its boughs and its crown every three storeys.
constexpr float TIER_HEIGHT = 10.2f;

void RegisterSceneryTemplates();

/// The sky and the sun go with the camera; the clouds drift over all that it can reach.
void AddSky(Scene& scene, Camera& camera);

/// Hills and meadow, for a camera that stays within `reach` of the tree to either side.
void AddLand(Scene& scene, float reach);

/// With its birdsong. A crown spreads every three storeys, up to `height` and at least once.
Object& AddGreatTree(Scene& scene, float height);

}  // namespace content
