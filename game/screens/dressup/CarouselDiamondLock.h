/// The padlock, with its price, on an animal of the dress-up ring that is not bought yet.
#pragma once

#include "game/world/locks/LockDiamond.h"
#include "platform/render/Renderer.h"

namespace game {

/// A diamond lock that stands in the world and asks the dress-up scene's popups. Its animator also takes the bool
/// "EnoughDiamonds".
class CarouselDiamondLock : public LockDiamond {
public:
    static constexpr Event<int, SpriteId>& OnEnoughDiamonds = SpendChannel::dressUp.OnEnoughDiamonds;
    static constexpr Event<>& OnNotEnoughDiamonds = SpendChannel::dressUp.OnNotEnoughDiamonds;

    CarouselDiamondLock() : LockDiamond(SpendChannel::dressUp, "DressupDiamondLock") {}

    /// Takes the animal's price, and begins hidden.
    void Initialize(const std::string& nameOfUnlockable);

    /// Shows it or hides it. An open lock is left to finish its animation.
    void SetFocus(bool active);

    void PlayCantUnlock() { m_animator->SetTrigger("CantUnlock"); }

private:
    using LockDiamond::Initialize;

    void ShowWhetherAffordable(int diamonds) { m_animator->SetBool("EnoughDiamonds", diamonds >= Price()); }

    Refs<Renderer> m_lockRenderers;
};

}  // namespace game
