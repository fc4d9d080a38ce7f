/*
 * Sets up the padlock of an animal on the ring: the price comes from the configuration, the
 * renderers stay off until the lock is focused, and two wallet events keep the animator's flag for
 * enough diamonds up to date.
 */
#include "game/screens/dressup/CarouselDiamondLock.h"

#include "game/screens/economy/Wallet.h"
#include "game/shell/Config.h"
#include "platform/render/text/TextRenderer.h"

namespace game {

void CarouselDiamondLock::Initialize(const std::string& nameOfUnlockable) {
    Object& object = GetObject();
    object.SetLocalPosition({});
    object.SetLocalRotation({});

    const std::optional<int> price = Config::PriceOf(nameOfUnlockable);
    Initialize(price.value_or(0), nameOfUnlockable + "_DressupDiamondLock");
    if (auto* text = object.InChildren<TextRenderer>(); text && price) text->SetText(std::to_string(*price));

    m_lockRenderers = object.AllInChildren<Renderer>(true);
    // Must follow the collection of the renderers, as SetFocus switches only those in the list.
    SetFocus(false);

    ShowWhetherAffordable(Wallet::Instance().Diamonds());
    Wallet::OnDiamondAdded.Subscribe(this, &CarouselDiamondLock::ShowWhetherAffordable);
    Wallet::OnDiamondsSpent.Subscribe(this, &CarouselDiamondLock::ShowWhetherAffordable);
}

void CarouselDiamondLock::SetFocus(bool active) {
    if (IsUnlocked()) return;
    for (Renderer* renderer : m_lockRenderers) renderer->SetEnabled(active);
}

}  // namespace game
