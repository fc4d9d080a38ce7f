/// Small things that dress up the counters, locks and popups.
#pragma once

#include "content/kit/Palette.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Elements.h"

namespace content {

/// An image that keeps its shape and lets touches through.
Image& AddPicture(UiNode parent, std::string name, const RectDef& rect, SpriteId sprite, Color color = WHITE);

/// Stars that burst from `place`, on a canvas, at the animator's event "Sparkle".
void AddSparkles(Animator& animator, UiNode place);

}  // namespace content
