/// The ring of animals in the dress-up scene, and the padlock of those that are for sale.
#pragma once

#include "content/kit/Palette.h"
#include "game/screens/dressup/Carousel.h"

namespace content {

void RegisterCarouselLock();

/// It takes every touch that no control does.
Carousel& AddRing(Scene& scene);

}  // namespace content
