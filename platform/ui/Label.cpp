/*
 * Joins a text block to the canvas: the block measures and draws, the label lends it a rectangle
 * and asks for a new layout only when the block reports a change.
 */
#include "platform/ui/Label.h"

namespace engine {

Label::Label(std::string text, const TextStyle& style) : m_block(std::move(text), style) {
    color = style.color;
    raycastTarget = false;
}

void Label::SetText(std::string text) {
    if (m_block.SetText(std::move(text))) Layout::MarkForRebuild(*this);
}

void Label::SetStyle(const TextStyle& style) {
    // Must come before the block takes the new style. A style with an unchanged colour leaves
    // `color` alone, so a fade survives `SetFontSize`.
    if (style.color != Style().color) color = style.color;
    if (m_block.SetStyle(style)) Layout::MarkForRebuild(*this);
}

void Label::SetFontSize(float size) {
    TextStyle style = Style();
    style.size = size;
    SetStyle(style);
}

std::optional<std::string> Label::LinkAt(Vec2 screenPoint) {
    return m_block.LinkAt(GetRect().LocalRect(), GetRect().ScreenToLocal(screenPoint));
}

void Label::Draw(Painter& painter, const Mat4& toWorld, const Rect& area, Color tint) {
    m_block.Draw(painter, toWorld, area, tint);
}

LayoutSize Label::Measure(Axis axis) {
    return {0, axis == Horizontal ? PreferredWidth() : PreferredHeight()};
}

}  // namespace engine
