/// The popups that show an item with its price and ask whether to buy it.
#pragma once

#include "game/screens/economy/SpendChannel.h"
#include "game/screens/popups/UIPopup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

/// Opens when a lock asks on its channel, and answers there.
class ConfirmSpendPopup : public UIPopup {
public:
    Ref<Image> m_icon;
    Ref<Label> m_text;

    /// A popup that is already on its way out has given its answer, and gives no other.
    void Confirmed() { Answer(m_channel.OnConfirmButtonClicked); }
    void Dismissed() { Answer(m_channel.OnDismissed); }

protected:
    explicit ConfirmSpendPopup(SpendChannel& channel) : m_channel(channel) {}

private:
    void OnCreate() override;

    void Offer(int price, SpriteId icon);
    void Answer(Event<>& answer);

    SpendChannel& m_channel;
};

/// For the diamond locks of the house's panels.
class UIConfirmSpendDiamondsPopup : public ConfirmSpendPopup {
public:
    static constexpr Event<>& OnConfirmButtonClicked = SpendChannel::house.OnConfirmButtonClicked;
    static constexpr Event<>& OnDismissed = SpendChannel::house.OnDismissed;

    UIConfirmSpendDiamondsPopup() : ConfirmSpendPopup(SpendChannel::house) {}
};

/// For the animals of the dress-up scene.
class UIConfirmSpendDiamondsPopupDressup : public ConfirmSpendPopup {
public:
    static constexpr Event<>& OnConfirmButtonClicked = SpendChannel::dressUp.OnConfirmButtonClicked;
    static constexpr Event<>& OnDismissed = SpendChannel::dressUp.OnDismissed;

    UIConfirmSpendDiamondsPopupDressup() : ConfirmSpendPopup(SpendChannel::dressUp) {}
};

/// Dismisses whichever of the two it is in.
class UIConfirmSpendDiamondsPopupCanceller : public UIPopupCanceller {
private:
    void Cancel(UIPopup& popup) override { dynamic_cast<ConfirmSpendPopup&>(popup).Dismissed(); }
};

using UIConfirmSpendDiamondsPopupDressupCanceller = UIConfirmSpendDiamondsPopupCanceller;

}  // namespace game
