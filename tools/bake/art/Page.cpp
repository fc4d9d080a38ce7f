#include "tools/bake/art/Page.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace tools {

namespace {

/// The pixels along one side of a texel of the second mip level. Packing is done in these blocks, so that no such
/// texel mixes two sprites, and one of them pads each sprite on every side.
constexpr int BLOCK = 4;
constexpr int MAX_BLOCKS = MAX_PAGE_SIDE / BLOCK;

/// In blocks.
struct Layout {
    int width = 0;
    int height = 0;
    std::vector<stbrp_rect> cells;

    int Area() const { return width * height; }
};

int PaddedBlocks(int pixels) {
    return (pixels + BLOCK - 1) / BLOCK + 2;
}

void Transpose(std::vector<stbrp_rect>& cells) {
    for (stbrp_rect& cell : cells) cell = {.w = cell.h, .h = cell.w, .x = cell.y, .y = cell.x};
}

/// The packer fills rows with the tallest first. In columns with the widest first suits some sheets better.
std::optional<Layout> Arrange(std::vector<stbrp_rect> cells, int maxSide, bool inColumns) {
    if (inColumns) Transpose(cells);
    stbrp_context context;
    std::vector<stbrp_node> nodes(MAX_BLOCKS);
    stbrp_init_target(&context, maxSide, MAX_BLOCKS, nodes.data(), MAX_BLOCKS);
    if (!stbrp_pack_rects(&context, cells.data(), int(cells.size()))) return std::nullopt;
    if (inColumns) Transpose(cells);

    Layout layout{.cells = std::move(cells)};
    for (const stbrp_rect& cell : layout.cells) {
        layout.width = std::max(layout.width, cell.x + cell.w);
        layout.height = std::max(layout.height, cell.y + cell.h);
    }
    return layout;
}

Layout Tightest(const std::vector<Raster>& sprites) {
    std::vector<stbrp_rect> cells;
    for (const Raster& sprite : sprites)
        cells.push_back({.w = PaddedBlocks(sprite.bitmap.width), .h = PaddedBlocks(sprite.bitmap.height)});

    std::optional<Layout> best;
    for (int side = 1; side <= MAX_BLOCKS; ++side) {
        for (const bool inColumns : {false, true}) {
            const std::optional<Layout> layout = Arrange(cells, side, inColumns);
            if (layout && (!best || layout->Area() < best->Area())) best = layout;
        }
    }
    if (!best) {
        throw std::runtime_error(
            fmt::format("the sprites don't fit into {0}x{0}: split the sheet or lower data-density", MAX_PAGE_SIDE));
    }
    return *best;
}

}  // namespace

Page Pack(const std::vector<Raster>& sprites) {
    const Layout layout = Tightest(sprites);
    Page page{.bitmap = {layout.width * BLOCK, layout.height * BLOCK}};
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Bitmap& source = sprites[i].bitmap;
        const stbrp_rect& cell = layout.cells[i];
        const Page::Place place{(cell.x + 1) * BLOCK, (cell.y + 1) * BLOCK};
        page.places.push_back(place);
        for (int y = cell.y * BLOCK; y < (cell.y + cell.h) * BLOCK; ++y) {
            for (int x = cell.x * BLOCK; x < (cell.x + cell.w) * BLOCK; ++x) {
                page.bitmap.At(x, y) = source.At(std::clamp(x - place.x, 0, source.width - 1),
                                                 std::clamp(y - place.y, 0, source.height - 1));
            }
        }
    }
    return page;
}

}  // namespace tools
