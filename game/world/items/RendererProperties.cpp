/*
 * Notes the layer and order of each renderer when constructed and writes them back on revert. It
 * must be built while the renderers are in their normal places, or the lifted ones would be taken
 * for the originals.
 */
#include "game/world/items/RendererProperties.h"

#include "game/shell/Layers.h"

namespace game {

namespace {

constexpr int PICKED_UP_ORDER = 100;

}  // namespace

RendererProperties::RendererProperties(const Refs<Renderer>& renderers) {
    for (Renderer* renderer : renderers)
        m_renderers.push_back({renderer, renderer->sortingLayer, renderer->sortingOrder});
}

void RendererProperties::SetAsPickedUp() {
    for (const Original& original : m_renderers) {
        if (!original.renderer) continue;
        original.renderer->sortingLayer = UI_LAYER;
        // One order for all, so the parts lose their order among themselves until the revert.
        original.renderer->sortingOrder = PICKED_UP_ORDER;
    }
}

void RendererProperties::SetAsLanding() {
    for (const Original& original : m_renderers) {
        if (original.renderer) original.renderer->sortingLayer = layers::REWARDS;
    }
}

void RendererProperties::RevertToOriginal() {
    for (const Original& original : m_renderers) {
        if (!original.renderer) continue;
        original.renderer->sortingLayer = original.layer;
        original.renderer->sortingOrder = original.orderInLayer;
    }
}

}  // namespace game
