/// Turns the drawing of a sprite into pixels.
#pragma once

#include "tools/bake/art/Bitmap.h"
#include "tools/bake/art/SvgSheet.h"

namespace tools {

/// The longest side of a page, in pixels.
constexpr int MAX_PAGE_SIDE = 2048;

struct Raster {
    Frame frame;  // the part of the drawing that the bitmap shows
    Bitmap bitmap;
};

/// The sprite's frame, or without one all that it paints and a clear rim. Throws `std::runtime_error` with the reason.
Raster Rasterize(const SvgSprite& sprite);

}  // namespace tools
