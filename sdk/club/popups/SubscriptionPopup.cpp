/*
 * Carries a popup through its life: it takes over the parts of its dialog, gets a place in the
 * sorting order, slides in, and at the end fades out and destroys its object.
 */
#include "sdk/club/popups/SubscriptionPopup.h"

#include "sdk/club/util/SubscriptionUtils.h"

namespace ombrelo {

using namespace engine;

void SubscriptionPopup::Adopt(const club::Dialog& dialog) {
    rootCanvas = dialog.canvas;
    holder = dialog.holder;
    rootCanvasGroup = dialog.group;
    dialog.close.OnClick.Subscribe(this, &SubscriptionPopup::OnClickClose);
}

void SubscriptionPopup::OnActivated() {
    // Taken at every activation, so a reused popup also rises above those shown since.
    rootCanvas->sortingOrder = SubscriptionUtils::CanvasSortOrder++;
}

void SubscriptionPopup::Show() {
    if (holder) club::SlideIn(*holder);
}

void SubscriptionPopup::Close() {
    // A second tap during the fade must not start another.
    if (Tweens::IsRunning(m_closingAnimID)) return;
    IsClosing = true;
    if (rootCanvasGroup) m_closingAnimID = club::FadeOut(*rootCanvasGroup, [this] { GetObject().Destroy(); });
}

}  // namespace ombrelo
