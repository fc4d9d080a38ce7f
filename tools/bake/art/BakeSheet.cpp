/*
 * Turns the text of a sheet into one bitmap and the table that locates the sprites in it. The
 * sprites are read, rasterized one by one, packed together and then described. The lists of
 * sprites, rasters and places run in parallel, so they must keep the same order.
 */
#include "tools/bake/art/BakeSheet.h"

#include "tools/bake/art/Page.h"

namespace tools {

namespace {

/// The size is the frame's and not the bitmap's, which is rounded: tiles must meet exactly.
engine::SheetData::Entry Describe(const SvgSprite& sprite, const Frame& frame, Page::Place place) {
    // SVG pixels become baked ones: at a scale of 1.3 a width of 7 gives 9.1. The pivot is the SVG
    // origin, so a frame that starts at x = -30 has it 30 SVG pixels from its left edge.
    const auto pixels = [&sprite](double px) { return float(px * sprite.scale); };
    engine::SheetData::Entry entry{.id = sprite.id,
                                   .x = float(place.x),
                                   .y = float(place.y),
                                   .width = pixels(frame.width),
                                   .height = pixels(frame.height),
                                   .pivotX = pixels(-frame.x),
                                   .pivotY = pixels(-frame.y),
                                   .density = pixels(PX_PER_UNIT)};
    if (sprite.slice != std::array<double, 4>{}) {
        for (const double border : sprite.slice) entry.slice.push_back(pixels(border));
    }
    return entry;
}

}  // namespace

BakedSheet BakeSheet(const std::string& sheet, const std::string& palette) {
    const std::vector<SvgSprite> sprites = ReadSheet(sheet, palette);
    std::vector<Raster> rasters;
    for (const SvgSprite& sprite : sprites) rasters.push_back(Rasterize(sprite));
    Page page = Pack(rasters);

    engine::SheetData data{page.bitmap.width, page.bitmap.height};
    for (std::size_t i = 0; i < sprites.size(); ++i)
        data.sprites.push_back(Describe(sprites[i], rasters[i].frame, page.places[i]));
    return {std::move(data), std::move(page.bitmap)};
}

}  // namespace tools
