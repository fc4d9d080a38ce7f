/*
 * Paints one sprite with librsvg and cairo into a bitmap of premultiplied pixels. A sprite with a
 * frame of its own is painted to just that frame. Any other is painted on a generous canvas around
 * its reported extent and then trimmed to the pixels that hold paint. Frames are in SVG pixels and
 * bitmaps in baked ones, and the sprite's scale leads from one to the other.
 */
#include "tools/bake/art/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <cairo.h>
#include <fmt/core.h>
#include <librsvg/rsvg.h>

namespace tools {

namespace {

/// Clear pixels around the paint, into which a minified edge can fade.
constexpr int RIM = 2;

/// How many pixels paint may lie outside the extent that the library reports.
constexpr int SLACK = 16;

/// The reported extent includes what is clipped away, so it may exceed a page where the sprite does not.
constexpr int MAX_CANVAS_SIDE = 4 * MAX_PAGE_SIDE;

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over the error and frees it, so the message is copied first. Whatever the caller must
// release by hand has to be released before this call.
void ThrowIf(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

// Wraps the markup in a document whose view box is the given frame. Without
// preserveAspectRatio="none", a viewport rounded to whole pixels would get margins instead of
// being filled.
Document Load(const SvgSprite& sprite, const Frame& view) {
    const std::string text =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                    view.x, view.y, view.width, view.height, sprite.markup);
    GError* error = nullptr;
    Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                      g_object_unref);
    ThrowIf(error);
    return document;
}

/// Holds all the paint, and lies on the grid of baked pixels that runs through the pivot.
Frame RoughExtent(const SvgSprite& sprite) {
    const RsvgRectangle viewport{0, 0, MAX_PAGE_SIDE, MAX_PAGE_SIDE};
    // The view is the viewport divided by the scale, so the extent comes back in baked pixels
    // counted from the pivot.
    const Document document = Load(sprite, {0, 0, viewport.width / sprite.scale, viewport.height / sprite.scale});
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(document.get(), nullptr, &viewport, &ink, nullptr, &error);
    ThrowIf(error);
    // Rounding to whole pixels keeps the grid: ink at x = -30.4 starts the frame at -31 - 16 = -47
    // pixels. The slack also covers the fraction that rounding the start and the width separately
    // may lose at the far end.
    return {(std::floor(ink.x) - SLACK) / sprite.scale, (std::floor(ink.y) - SLACK) / sprite.scale,
            (std::ceil(ink.width) + 2 * SLACK) / sprite.scale, (std::ceil(ink.height) + 2 * SLACK) / sprite.scale};
}

Bitmap Paint(const SvgSprite& sprite, const Frame& frame) {
    // Rounded to whole pixels, but at least one, so that a very thin frame still has a bitmap.
    const RsvgRectangle viewport{0, 0, std::max(1.0, std::round(frame.width * sprite.scale)),
                                 std::max(1.0, std::round(frame.height * sprite.scale))};
    // Checked before the sizes become integers and memory is taken for them.
    if (std::max(viewport.width, viewport.height) > MAX_CANVAS_SIDE)
        throw std::runtime_error("it is far larger than a page");
    const Document document = Load(sprite, frame);

    Bitmap bitmap{int(viewport.width), int(viewport.height)};
    // Cairo paints straight into the bitmap's memory, which starts out clear and must stay in
    // place until the surface is destroyed.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * int(sizeof(Pixel)));
    cairo_t* context = cairo_create(surface);
    GError* error = nullptr;
    rsvg_handle_render_document(document.get(), context, &viewport, &error);
    cairo_destroy(context);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    // Waits until the context and the surface are released, since it may throw.
    ThrowIf(error);

    for (Pixel& pixel : bitmap.pixels) {
        std::uint32_t argb = 0;
        // Cairo keeps a pixel as one 32-bit number in the machine's byte order, with alpha on top,
        // so it is read as a number and not byte by byte. 0x80800000 becomes red 128 and alpha
        // 128. Both forms are premultiplied, so no value changes.
        std::memcpy(&argb, &pixel, sizeof argb);
        pixel = {std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb), std::uint8_t(argb >> 24)};
    }
    return bitmap;
}

Raster Trimmed(const Raster& rough, double scale) {
    const Bitmap& source = rough.bitmap;
    // Starts as an inside-out box that the first painted pixel sets right. If there is none, right
    // stays at -1.
    int left = source.width, top = source.height, right = -1, bottom = -1;
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            if (source.At(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    }
    // A skin hides a part of the skins below it with a sprite that paints nothing.
    if (right < 0) return {{0, 0, 1 / scale, 1 / scale}, {1, 1}};
    // Paint on the border means that the slack was not enough and some of it may be cut off.
    if (left == 0 || top == 0 || right == source.width - 1 || bottom == source.height - 1)
        throw std::runtime_error("its extent cannot be measured: give it a data-frame");

    // Both ends count: paint from column 16 to 25 is 10 wide, and 14 with the rim on both sides.
    Bitmap bitmap{right - left + 1 + 2 * RIM, bottom - top + 1 + 2 * RIM};
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) bitmap.At(x - left + RIM, y - top + RIM) = source.At(x, y);
    }
    // The frame moves by whole pixels, so the pivot keeps its place on the grid.
    const Frame frame{rough.frame.x + (left - RIM) / scale, rough.frame.y + (top - RIM) / scale, bitmap.width / scale,
                      bitmap.height / scale};
    return {frame, std::move(bitmap)};
}

void CheckSlice(const SvgSprite& sprite, const Frame& frame) {
    // The borders are in SVG pixels like the frame. They may meet in the middle but not overlap.
    const auto [left, top, right, bottom] = sprite.slice;
    if (std::ranges::min(sprite.slice) < 0 || left + right > frame.width || top + bottom > frame.height)
        throw std::runtime_error("data-slice does not fit into it");
}

}  // namespace

Raster Rasterize(const SvgSprite& sprite) {
    try {
        const Frame frame = sprite.frame ? *sprite.frame : RoughExtent(sprite);
        Raster raster{frame, Paint(sprite, frame)};
        if (!sprite.frame) raster = Trimmed(raster, sprite.scale);
        CheckSlice(sprite, raster.frame);
        return raster;
    } catch (const std::runtime_error& error) {
        // Puts the sprite's id before the reason, as the steps above do not name it.
        throw std::runtime_error(fmt::format("sprite \"{}\": {}", sprite.id, error.what()));
    }
}

}  // namespace tools
