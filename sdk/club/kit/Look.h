/// The look of the club: the game's colours, but calm, since these screens are for parents to read.
#pragma once

#include "platform/render/text/TextBlock.h"
#include "platform/ui/FormElements.h"

namespace ombrelo::club {

constexpr engine::Color INK = engine::Rgb(0x4a2f27);
constexpr engine::Color SOFT_INK = engine::Rgb(0x76605a);
constexpr engine::Color PAPER = engine::Rgb(0xfffaf0);
constexpr engine::Color SAND = engine::Rgb(0xf6ebd9);
constexpr engine::Color LINE = engine::Rgb(0xe6d5bd);
constexpr engine::Color DIMMER = engine::Rgb(0x3a2a4d, 0.6f);

// Deep enough for white text, each with a pale twin to stand on.
constexpr engine::Color MINT = engine::Rgb(0x1c8f73), PALE_MINT = engine::Rgb(0xdff4ec);
constexpr engine::Color PLUM = engine::Rgb(0x7d59cc), PALE_PLUM = engine::Rgb(0xeee7fb);
constexpr engine::Color CORAL = engine::Rgb(0xd6455a), PALE_CORAL = engine::Rgb(0xfde6e6);
constexpr engine::Color PALE_SKY = engine::Rgb(0xe1f3fb);

constexpr engine::TextStyle TITLE{.size = 38, .color = INK};
constexpr engine::TextStyle HEADING{.size = 28, .color = INK};
constexpr engine::TextStyle OVERLINE{.size = 22, .color = PLUM};  // the small line above a title
constexpr engine::TextStyle BODY{.size = 24, .color = INK, .bold = false, .lineSpacing = 1.1f};
constexpr engine::TextStyle CAPTION{.size = 20, .color = SOFT_INK, .bold = false};

constexpr float CARD_RADIUS = 28;
constexpr float BUTTON_HEIGHT = 68;

/// A column that is as broad as it is given room, and whose children are as high as they ask.
constexpr engine::LinearLayoutDef Stack(float spacing, engine::Insets padding = {}) {
    return {spacing, padding, engine::Align::Center, engine::ChildSize::Expand, engine::ChildSize::Preferred};
}

/// A row or a column whose children are as large as they ask.
constexpr engine::LinearLayoutDef Snug(float spacing, engine::Insets padding = {},
                                       engine::Align alignment = engine::Align::Center) {
    return {spacing, padding, alignment, engine::ChildSize::Preferred, engine::ChildSize::Preferred};
}

constexpr engine::TextStyle Aligned(engine::TextStyle style, engine::Align align) {
    style.align = align;
    return style;
}

inline engine::FormLook Form() {
    return {.fontSize = BODY.size, .text = INK, .accent = MINT};
}

}  // namespace ombrelo::club
