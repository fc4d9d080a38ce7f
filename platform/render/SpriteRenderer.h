/// A sprite in the world, and a sprite that others show through.
#pragma once

#include "platform/render/Fadable.h"
#include "platform/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer, public Fadable {
public:
    SpriteId sprite;
    Color color = WHITE;
    bool flipX = false;

    /// If set, the sprite is stretched over this, in units from the object; without a sprite it is plain colour.
    std::optional<Rect> area;

    explicit SpriteRenderer(SpriteId shown = {}, SortingLayer layer = DEFAULT_LAYER, int order = 0);

    void Draw(Painter& painter) override;
    std::optional<Rect> LocalBounds() const override;

    float Alpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }
};

/// Not drawn itself: the renderers whose `mask` it is show only where its sprite is opaque.
class SpriteMask : public Component {
public:
    SpriteId sprite;

    explicit SpriteMask(SpriteId shape = {}) : sprite(std::move(shape)) {}
};

}  // namespace engine
