/// Text on a canvas. Touches pass through it unless `raycastTarget` is set.
#pragma once

#include "platform/render/text/TextBlock.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/layout/Layout.h"

namespace engine {

/// `color` begins as the style's, and is what counts from then on.
class Label final : public Graphic, public LayoutSource {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {});

    const std::string& Text() const { return m_block.Text(); }
    void SetText(std::string text);

    const TextStyle& Style() const { return m_block.Style(); }
    void SetStyle(const TextStyle& style);

    float FontSize() const { return Style().size; }
    void SetFontSize(float size);

    /// On one line, and wrapped to the present width.
    float PreferredWidth() { return m_block.PreferredWidth(); }
    float PreferredHeight() { return m_block.PreferredHeight(GetRect().Width()); }

    /// The id of the link at that point.
    std::optional<std::string> LinkAt(Vec2 screenPoint);

    /// For carets and the like; its box is the local rectangle.
    TextBlock& Block() { return m_block; }

    void Draw(Painter& painter, const Mat4& toWorld, const Rect& area, Color tint) override;
    LayoutSize Measure(Axis axis) override;

private:
    TextBlock m_block;
};

}  // namespace engine
