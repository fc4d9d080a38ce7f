/// The templates of what the tutorial hands out, and the hand that points at things.
#pragma once

#include "content/kit/Palette.h"
#include "platform/scene/Object.h"

namespace content {

constexpr const char* TUTORIAL_PLANK = "Tutorial/TutorialPlank";
constexpr const char* TUTORIAL_LADDER = "Tutorial/TutorialLadder";
constexpr const char* TUTORIAL_WHEEL = "Tutorial/TutorialWheel";
constexpr const char* TUTORIAL_STAR = "Tutorial/TutorialStar";

void RegisterTutorialTemplates();

/// Makes `object` a leafy plank that belongs to no house.
void MakeLoosePlank(Object& object);

/// "Hand", switched off, with its fingertip at that point.
Object& AddWorldHand(Object& parent, Vec2 position);

}  // namespace content
