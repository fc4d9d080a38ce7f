/// What the map offers and counts: its two panels, the counters and their popups.
#pragma once

#include "content/kit/Stage.h"

namespace content {

/// The furniture on the left and the animal shop on the right. They cover what was added to the safe area before.
void AddPanels(const Hud& hud, Object& animals);

/// The wallet and its two bars, with the popups that spend and give diamonds.
void AddEconomy(const Hud& hud);

/// The cheat switch with its label, and the button that empties the house while debugging.
void AddDebugControls(const Hud& hud);

}  // namespace content
