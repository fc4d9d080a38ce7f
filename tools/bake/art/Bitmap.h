/// Pixels in memory, as the baker passes them around.
#pragma once

#include <cstdint>
#include <vector>

namespace tools {

/// Premultiplied.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Rows run from the top down.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels = std::vector<Pixel>(std::size_t(width * height));

    Pixel& At(int x, int y) { return pixels[std::size_t(y * width + x)]; }
    Pixel At(int x, int y) const { return pixels[std::size_t(y * width + x)]; }
};

}  // namespace tools
