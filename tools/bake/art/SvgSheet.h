/// A sheet as the artist wrote it: its sprites, and a drawing of each that stands on its own.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tools {

constexpr double PX_PER_UNIT = 100;

/// In the drawing's px from the sprite's pivot, y down.
struct Frame {
    double x = 0, y = 0, width = 0, height = 0;
};

struct SvgSprite {
    std::string id;
    double scale = 1;  // baked pixels to one px of the drawing
    std::optional<Frame> frame;
    std::array<double, 4> slice{};  // left, top, right, bottom

    /// What goes between `<svg>` and `</svg>` to draw it with its pivot at the origin.
    std::string markup;
};

/// Both are the texts of SVG files. Throws `std::runtime_error` with the reason if either is malformed.
std::vector<SvgSprite> ReadSheet(const std::string& sheet, const std::string& palette);

}  // namespace tools
