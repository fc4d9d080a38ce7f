/// The club's panel on a game's title, "SubscriptionPanel", which the title's `StartSceneController` places: the round
/// button into the club, "SubscriptionButton", in the bottom right corner of where it is placed.
#pragma once

#include <functional>

#include "platform/ui/controls/Button.h"

namespace ombrelo::club {

/// What the game gives each of its own buttons, such as a squash and a sound under a finger, so that the club's button
/// answers a press as they do. The game's start hook fills it; the panel reads it each time it is placed.
inline std::function<void(engine::Button&)> dressStartButton;

/// The button is inactive in the template until the controller activates it, and then it is there exactly while the
/// club is on for this game.
void RegisterStartPanel();

}  // namespace ombrelo::club
