/*
 * Draws a sprite or a plain rectangle at its object's place. `Draw` and `LocalBounds` pick and
 * mirror the rectangle alike and must stay in step, or visible parts would be culled.
 */
#include "platform/render/SpriteRenderer.h"

namespace engine {

SpriteRenderer::SpriteRenderer(SpriteId shown, SortingLayer layer, int order) : sprite(std::move(shown)) {
    sortingLayer = layer;
    sortingOrder = order;
}

void SpriteRenderer::Draw(Painter& painter) {
    Mat4 toWorld = GetObject().LocalToWorld();
    if (flipX) toWorld[0] = -toWorld[0];
    if (const Sprite* shown = sprite.Get()) {
        painter.DrawSliced(*shown, toWorld, area.value_or(shown->area), 1, {.tint = color});
    } else if (area) {
        painter.DrawQuad(nullptr, toWorld, *area, {}, {.tint = color});
    }
}

std::optional<Rect> SpriteRenderer::LocalBounds() const {
    const Sprite* shown = sprite.Get();
    const Rect bounds = area.value_or(shown ? shown->area : Rect());
    // Mirroring swaps the sides: x from -1 to 3 becomes -3 to 1.
    return flipX ? Rect{{-bounds.max.x, bounds.min.y}, {-bounds.min.x, bounds.max.y}} : bounds;
}

}  // namespace engine
