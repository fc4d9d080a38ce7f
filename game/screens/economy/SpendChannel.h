/// How a lock asks a popup whether diamonds may be spent, and waits for the answer.
#pragma once

#include <functional>

#include "game/shell/Engine.h"
#include "platform/render/Sprite.h"

namespace game {

enum class SpendAnswer { Confirmed, Dismissed, NotEnoughDiamonds };

/// The house and the dress-up scene are loaded side by side, so each has a channel of its own. The locks and popups
/// offer its events under their own names.
class SpendChannel {
public:
    static SpendChannel house;
    static SpendChannel dressUp;

    // From the locks. The first has the price and the item's picture.
    Event<int, SpriteId> OnEnoughDiamonds;
    Event<> OnNotEnoughDiamonds;

    // From the confirmation popup.
    Event<> OnConfirmButtonClicked;
    Event<> OnDismissed;

    /// Calls `answer` once, unless `lock` is gone by then: at once if the wallet holds less than the price, else when
    /// the popup closes. `Confirmed` means that the wallet holds the price at that moment; the lock then spends it.
    /// Only one lock waits at a time, the one that the popup shows: an earlier one is dismissed.
    void Ask(Component& lock, int price, SpriteId icon, std::function<void(SpendAnswer)> answer);

private:
    void StopWaiting();

    Ref<Component> m_waiting;
};

}  // namespace game
