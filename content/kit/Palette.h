/// The colours of the picture book, and the words that its pages are written in.
#pragma once

#include "game/shell/Layers.h"

namespace content {

using namespace game;

namespace palette {

constexpr Color INK = Rgb(0x4a2f27);
constexpr Color SKY = Rgb(0x79cdf2);
constexpr Color LEAF = Rgb(0x9bdc5a);
constexpr Color WOOD = Rgb(0xf3c17d);
constexpr Color CREAM = Rgb(0xfffaf0);
constexpr Color CORAL = Rgb(0xf2606f);
constexpr Color GOLD = Rgb(0xffb52e);
constexpr Color MINT = Rgb(0x35b795);
constexpr Color PLUM = Rgb(0x8e6bdb);

}  // namespace palette

}  // namespace content
