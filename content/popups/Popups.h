/// The game's popups. Each drops in over a veil that takes the presses meant for what is behind it, so they go on the
/// canvas itself, after everything else.
#pragma once

#include "content/kit/Palette.h"
#include "game/screens/popups/ConfirmSpendPopups.h"
#include "game/screens/popups/UIGetDiamondsPopup.h"
#include "game/screens/popups/UIResetTreePopup.h"
#include "platform/ui/Elements.h"

namespace content {

UIResetTreePopup& AddResetPopup(UiNode canvas);
UIGetDiamondsPopup& AddGetDiamondsPopup(UiNode canvas);

/// For `UIConfirmSpendDiamondsPopup` or `UIConfirmSpendDiamondsPopupDressup`.
template <class Popup>
Popup& AddConfirmSpendPopup(UiNode canvas);

}  // namespace content
