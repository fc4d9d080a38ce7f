/*
 * Draws a text block at its object's place; the scale multiplies from the right, so pixels become
 * units before the object's own matrix applies.
 */
#include "platform/render/text/TextRenderer.h"

#include <glm/ext/matrix_transform.hpp>

namespace engine {

TextRenderer::TextRenderer(std::string text, const TextStyle& style, SortingLayer layer, int order)
    : color(style.color), m_block(std::move(text), style) {
    sortingLayer = layer;
    sortingOrder = order;
}

void TextRenderer::Draw(Painter& painter) {
    m_block.Draw(painter, glm::scale(GetObject().LocalToWorld(), Vec3(1 / PIXELS_PER_UNIT)), box, color);
}

}  // namespace engine
