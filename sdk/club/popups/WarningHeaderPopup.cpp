/*
 * Slides a banner in and, once it has arrived, calls `Close` at once; the waiting time is the
 * delay of the slide out, after which the banner is destroyed.
 */
#include "sdk/club/popups/WarningHeaderPopup.h"

#include "sdk/club/adapters/SafeAreaHelper.h"

namespace ombrelo {

using namespace engine;

void WarningHeaderPopup::Open(std::string message) {
    Template(TEMPLATE).Instantiate<WarningHeaderPopup>().Show(std::move(message));
}

void WarningHeaderPopup::Show(std::string message) {
    text->SetText(std::move(message));
    club::SlideTo(*holder, {0, -TopInset()}, [this] { Close(); });
}

void WarningHeaderPopup::Close() {
    // Stops a slide in that is still under way, which would otherwise call `Close` again.
    Tweens::Cancel(holder->GetObject());
    IsClosing = true;
    club::SlideTo(
        *holder, {0, TopInset() + holder->Height()}, [this] { GetObject().Destroy(); }, closeAfter);
}

float WarningHeaderPopup::TopInset() const {
    return ToCanvasUnits(*this, SafeAreaHelper::GetTopNotchHeight());
}

}  // namespace ombrelo
