/// A sprite or a plain colour on a canvas.
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/layout/Layout.h"

namespace engine {

/// Which part of an image its fill amount shows. The radial ones begin at the top.
enum class FillMethod { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

struct CornerColors {
    Color bottomLeft, topLeft, topRight, bottomRight;
};

struct ImageDef {
    SpriteId sprite;
    Color color = WHITE;
    bool preserveAspect = false;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    float borderScale = 1;
    bool raycastTarget = true;
};

/// A sprite that has slices is drawn sliced; filled in a line, it then keeps both its ends.
class Image : public Graphic, public LayoutSource {
public:
    SpriteId sprite;
    SpriteId overrideSprite;  // shown instead, while it is set
    bool preserveAspect;      // as large as fits, in the middle, and never sliced
    FillMethod fill;
    float fillAmount;   // counts from 0 to 1
    float borderScale;  // of a sliced sprite's borders

    /// A gradient over the whole image, which multiplies `color`.
    std::optional<CornerColors> cornerColors;

    explicit Image(const ImageDef& def = {});

    const SpriteId& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }

    bool IsSliced() const;

    /// The size at which the sprite was drawn; zero without one.
    Vec2 NaturalSize() const;
    void SetNaturalSize() { GetRect().SetSize(NaturalSize()); }

    void Draw(Painter& painter, const Mat4& toWorld, const Rect& area, Color tint) override;
    LayoutSize Measure(Axis axis) override;
};

}  // namespace engine
