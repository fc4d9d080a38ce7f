/// What the title, the tutorial and the loading screen are set with.
#pragma once

#include "content/kit/Stage.h"
#include "platform/animation/SkeletonAnimation.h"

namespace content {

/// "Title", with the game's name swinging on its ropes. Mossling passes in front of it.
void AddTitleSign(UiNode canvas);

/// A picture that is placed, turned and scaled about its sprite's own pivot. Touches pass through it.
Image& AddPivotedPicture(UiNode parent, std::string name, Anchors anchors, const SpriteId& sprite, float scale = 1);

/// A canvas is taller on a screen narrower than 16:9. This keeps the rectangle's share of that height, nearly.
void GrowOnNarrowScreens(RectTransform& rect);

/// A finished house on the hills, to show what can be built.
void AddDistantHouse(Scene& scene);

/// The sheets of the furniture in that house.
std::vector<std::string> DistantHouseArt();

/// Mossling is drawn between the back and the front of the wheel.
SkeletonAnimation& AddWheel(Object& object);
SkeletonAnimation& AddMossling(Object& object);

}  // namespace content
