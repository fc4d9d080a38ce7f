/// The popup that starts the house afresh. Diamonds, levels, purchases and outfits stay.
#pragma once

#include "game/screens/popups/UIPopup.h"
#include "sdk/ads/slots/PanelAdController.h"

namespace game {

class UIResetTreePopup : public UIPopup {
public:
    /// Optional.
    Ref<ombrelo::PanelAdController> panelController;

    /// Deletes the house and goes on to the next scene.
    void ConfirmReset();

    /// Back to the house's origin, with the zoom kept.
    static void RepositionCam();

    /// Those that have a saved position go into a row about the root platform.
    static void RepositionChars();

    static void LoadNextScene();
};

}  // namespace game
