/*
 * Turns a sprite, its fill and its colours into draw calls. `Draw` first drops what cannot be
 * seen, then takes one of two ways: a sliced sprite goes to the painter as a rectangle cut by
 * `FilledPart`, and the rest becomes triangles. These are worked out in fractions of the image and
 * mapped to both the area and the texture, so a partial fill crops the picture and does not
 * squeeze it.
 */
#include "platform/ui/Image.h"

namespace engine {

namespace {

// Steps of an eighth turn put a point on every corner of the square, so no wedge cuts one off.
constexpr int EIGHTHS = 8;

/// What a linear fill shows, in fractions of the image.
Rect FilledPart(FillMethod fill, float amount) {
    switch (fill) {
        case FillMethod::FromLeft: return {{0, 0}, {amount, 1}};
        case FillMethod::FromRight: return {{1 - amount, 0}, {1, 1}};
        case FillMethod::FromBottom: return {{0, 0}, {1, amount}};
        case FillMethod::FromTop: return {{0, 1 - amount}, {1, 1}};
        default: return {{0, 0}, {1, 1}};
    }
}

/// The triangles that show, in fractions of the image.
std::vector<Vec2> FilledTriangles(FillMethod fill, float amount) {
    // A full radial fill needs no wedges and is drawn as the plain rectangle.
    if (amount == 1 || (fill != FillMethod::Clockwise && fill != FillMethod::Anticlockwise)) {
        const Rect part = FilledPart(fill, amount);
        return {part.min, part.At({0, 1}), part.max, part.max, part.At({1, 0}), part.min};
    }
    const float turn = fill == FillMethod::Clockwise ? 2 * PI : -2 * PI;
    // Dividing by twice the larger coordinate pushes the direction out to the square's edge. Share
    // 0 gives (0.5, 1), the top middle; clockwise, 1/8 gives the corner (1, 1).
    const auto rim = [turn](float share) {
        const Vec2 direction(std::sin(share * turn), std::cos(share * turn));
        return 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    std::vector<Vec2> points;
    // An amount of 0.3 makes three wedges, ending at 0.125, 0.25 and 0.3.
    for (float from = 0; from < amount; from += 1.0f / EIGHTHS) {
        points.insert(points.end(), {Vec2(0.5f), rim(from), rim(std::min(from + 1.0f / EIGHTHS, amount))});
    }
    return points;
}

/// A sprite that is sliced one way only is stretched the other way, and its ends must keep their shape.
float SliceScale(const Sprite& sprite, Vec2 size) {
    const Vec2 stretch = size / sprite.area.Size();
    const Vec2 borders = sprite.sliceMin + sprite.sliceMax;
    return borders.y == 0 ? stretch.y : borders.x == 0 ? stretch.x : PIXELS_PER_UNIT;
}

Color Blend(const CornerColors& corners, Vec2 at) {
    return Lerp(Lerp(corners.bottomLeft, corners.bottomRight, at.x), Lerp(corners.topLeft, corners.topRight, at.x),
                at.y);
}

}  // namespace

Image::Image(const ImageDef& def)
    : sprite(def.sprite),
      preserveAspect(def.preserveAspect),
      fill(def.fill),
      fillAmount(def.fillAmount),
      borderScale(def.borderScale) {
    color = def.color;
    raycastTarget = def.raycastTarget;
}

// Also zero while a sprite is set but `Get` returns null, so `SetNaturalSize` would then collapse
// the rectangle.
Vec2 Image::NaturalSize() const {
    const Sprite* shown = ShownSprite().Get();
    return shown ? shown->area.Size() * PIXELS_PER_UNIT : Vec2();
}

bool Image::IsSliced() const {
    const Sprite* shown = ShownSprite().Get();
    return shown && shown->sliceMin + shown->sliceMax != Vec2();
}

void Image::Draw(Painter& painter, const Mat4& toWorld, const Rect& whole, Color tint) {
    const float amount = fill == FillMethod::None ? 1 : Clamp01(fillAmount);
    if (tint.a <= 0 || amount == 0 || whole.Width() <= 0 || whole.Height() <= 0) return;
    if (!painter.ScreenBounds(toWorld, whole).Overlaps(painter.Clip())) return;

    const Sprite* shown = ShownSprite().Get();
    // A sprite is named but not available: drawing on would show a plain coloured box in its
    // place.
    if (!shown && ShownSprite()) return;
    Rect area = whole;
    if (shown && preserveAspect) {
        const Vec2 room = whole.Size() / shown->area.Size();
        area = Rect::Around(whole.Center(), shown->area.Size() * std::min(room.x, room.y));
    } else if (IsSliced() && !cornerColors && fill < FillMethod::Clockwise) {
        // Slices are drawn with one tint and cut as a rectangle, so corner colours and radial
        // fills go the other way. The test relies on the radial methods standing last in
        // `FillMethod`.
        const float scale = SliceScale(*shown, whole.Size()) * borderScale;
        // The least that a bar shows is its two ends.
        const Axis axis = fill == FillMethod::FromLeft || fill == FillMethod::FromRight ? Horizontal : Vertical;
        // With ends of 10 each at scale 1 and a width of 100, this is 0.2, so an amount of 0.05
        // still shows 0.2.
        const float ends = (shown->sliceMin + shown->sliceMax)[axis] * scale / whole.Size()[axis];
        const Rect part = FilledPart(fill, std::max(amount, Clamp01(ends)));
        return painter.DrawSliced(*shown, toWorld, {area.At(part.min), area.At(part.max)}, scale, {tint});
    }

    std::vector<Vertex> vertices;
    for (const Vec2& at : FilledTriangles(fill, amount)) {
        vertices.push_back(
            {area.At(at), shown ? shown->uv.At(at) : at, cornerColors ? Blend(*cornerColors, at) : WHITE});
    }
    painter.DrawTriangles(shown ? shown->texture : nullptr, toWorld, vertices, {tint});
}

LayoutSize Image::Measure(Axis axis) {
    // A frame takes the size of what it holds.
    return ShownSprite() && !IsSliced() ? LayoutSize{0, NaturalSize()[axis]} : LayoutSize{};
}

}  // namespace engine
