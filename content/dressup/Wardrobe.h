/// The tray of outfits below the ring, with a tab for each category. What it holds follows from the skeleton's skins.
#pragma once

#include "content/kit/Palette.h"
#include "game/screens/dressup/Carousel.h"
#include "platform/ui/Elements.h"

namespace content {

void RegisterArticles();

/// It marks what the animal in front of `carousel` wears.
void AddWardrobe(UiNode safeArea, Carousel& carousel);

}  // namespace content
