/// The wallet, and the two bars in the top corners that show what it holds.
#pragma once

#include "content/kit/Stage.h"
#include "game/screens/popups/UIGetDiamondsPopup.h"

namespace content {

/// With its level-up sound. Only the first one of the process counts.
void AddWallet(Scene& scene);

void AddLevelBar(UiNode safeArea);

/// A tap on it opens `popup`, while rewarded ads are on.
void AddDiamondsBar(UiNode safeArea, UIGetDiamondsPopup& popup);

}  // namespace content
