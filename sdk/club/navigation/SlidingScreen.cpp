/*
 * Carries a dialog scene from waking to unloading: it drops the blocker, takes a canvas order,
 * slides the dialog in, and fades it out before its scene goes. Adopt has to fill the references
 * before OnEnable and OnStart use them.
 */
#include "sdk/club/navigation/SlidingScreen.h"

#include <utility>

#include "sdk/club/popups/SubscriptionPopup.h"
#include "sdk/club/util/SubscriptionUtils.h"

namespace ombrelo {

using namespace engine;

void SlidingScreen::Adopt(const club::Dialog& dialog) {
    rootCanvas = dialog.canvas;
    popupRectTransform = dialog.holder;
    allAreaCanvasGroup = dialog.group;
    dialog.close.OnClick.Subscribe(this, &SlidingScreen::Close);
}

void SlidingScreen::Close() {
    club::FadeOut(*allAreaCanvasGroup, [this] {
        GetObject().SetActive(false);
        Scenes::UnloadAsync(GetObject().GetScene());
    });
}

void SlidingScreen::Complete(Completion& completion, bool result) {
    // Emptied before the call, so a completion that leads back here finds nothing to run again.
    if (const Completion call = std::exchange(completion, {})) call(result);
}

void SlidingScreen::OnCreate() {
    BlockerPopup::Disable();
}

void SlidingScreen::OnEnable() {
    // Takes the shared number and leaves a higher one for the next screen.
    rootCanvas->sortingOrder = SubscriptionUtils::CanvasSortOrder++;
}

void SlidingScreen::OnStart() {
    club::SlideIn(*popupRectTransform);
}

}  // namespace ombrelo
