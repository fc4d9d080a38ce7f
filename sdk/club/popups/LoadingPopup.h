/// Covers the screen while the backend is asked.
#pragma once

#include "sdk/club/popups/LoadingIndicatorController.h"
#include "sdk/club/popups/SubscriptionPopup.h"

namespace ombrelo {

class LoadingPopup : public ReusablePopup<LoadingPopup> {
public:
    static constexpr const char* TEMPLATE = "Popups/LoadingPopup";

    engine::Ref<LoadingIndicatorController> loadingIndicatorController;

    /// It goes once its indicator has faded. While it is away this does nothing: a fade begun then would hide it
    /// once it is back.
    static void Disable() {
        if (IsOpened()) Current->loadingIndicatorController->Disable([] { Current->GetObject().SetActive(false); });
    }

    static void InstantDisable() {
        if (!Current) return;
        Current->loadingIndicatorController->InstantDisable();
        Current->GetObject().SetActive(false);
    }

private:
    void OnActivated() override {
        SubscriptionPopup::OnActivated();
        loadingIndicatorController->Enable();
    }
};

}  // namespace ombrelo
