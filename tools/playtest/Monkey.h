/// A small child at the screen: taps, holds, drags, throws and pinches, mostly on things that react.
#pragma once

#include "tools/playtest/Player.h"

namespace tools {

/// The same seed plays the same.
void PlayLikeAMonkey(Player& player, float seconds);

}  // namespace tools
