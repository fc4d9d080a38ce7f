/// The two things that fly to the bars: experience stars and diamonds.
#pragma once

#include "game/screens/economy/UIDiamondsBar.h"
#include "game/screens/economy/UILevelXPBar.h"
#include "game/screens/economy/Wallet.h"
#include "game/world/rewards/Reward.h"

namespace game {

/// A pickup that sounds like `Bar` when it is tapped, and follows it across the screen as it flies.
template <class Bar>
class PickupFor : public Reward {
public:
    void OnPointerDown(const Pointer& pointer) override {
        Reward::OnPointerDown(pointer);
        if (Bar::Instance) Bar::Instance->PlayCollectSound();
    }

private:
    void OnLateFrame() override {
        m_flyTargetPos = Bar::Instance ? Bar::Instance->GetWorldPosition() : GetObject().Position();
        Reward::OnLateFrame();
    }
};

class XPStar final : public PickupFor<UILevelXPBar> {
public:
    static constexpr const char* TEMPLATE = "Rewards/XPStar";

    static inline Event<> Collected;

private:
    void Collect() override {
        Reward::Collect();
        Collected.Raise();
    }
};

class Diamond final : public PickupFor<UIDiamondsBar> {
public:
    static constexpr const char* TEMPLATE = "Rewards/Diamond";

    int worth = 1;

private:
    void Collect() override {
        Reward::Collect();
        Wallet::Instance().AddDiamond(worth, false);
    }
};

}  // namespace game
