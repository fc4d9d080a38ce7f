/// Packs the sprites of a sheet into one texture.
#pragma once

#include "tools/bake/art/Rasterizer.h"

namespace tools {

struct Page {
    /// The top left pixel of a sprite.
    struct Place {
        int x = 0, y = 0;
    };

    Bitmap bitmap;
    std::vector<Place> places;  // in the order of the sprites
};

/// The smallest page that it finds. Each sprite's outermost pixels are continued around it, far enough that no
/// neighbour shows at a quarter of the size. Throws `std::runtime_error` if they don't fit.
Page Pack(const std::vector<Raster>& sprites);

}  // namespace tools
