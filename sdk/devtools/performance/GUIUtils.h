/// Text for overlays that paint themselves, in pixels of the screen.
#pragma once

#include "platform/render/Painter.h"
#include "platform/render/text/TextBlock.h"

namespace ombrelo::performance {

struct GUIStyles {
    static constexpr engine::TextStyle label_bold_24{
        .size = 24, .color = engine::WHITE, .align = engine::Align::TopLeft, .bold = true};
};

struct GUIUtils {
    static void OutlinedLabel(engine::Painter& painter, const engine::Rect& area, std::string text,
                              engine::TextStyle style, engine::Color outlineColor) {
        style.outline = 1;
        style.outlineColor = outlineColor;
        engine::TextBlock(std::move(text), style).Draw(painter, engine::Mat4(1), area, style.color);
    }
};

}  // namespace ombrelo::performance
