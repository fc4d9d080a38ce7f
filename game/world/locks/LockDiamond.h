/// A lock that opens for diamonds, after the player has confirmed the price.
#pragma once

#include "game/screens/economy/SpendChannel.h"
#include "game/world/locks/LockBase.h"

namespace game {

class LockDiamond : public LockBase {
public:
    static constexpr Event<int, SpriteId>& OnEnoughDiamonds = SpendChannel::house.OnEnoughDiamonds;
    static constexpr Event<>& OnNotEnoughDiamonds = SpendChannel::house.OnNotEnoughDiamonds;

    /// Without the popup, a tap buys at once.
    bool m_popupEnabled = true;

    LockDiamond() : LockDiamond(SpendChannel::house, "DiamondLock") {}

    int Price() const { return m_diamondsToUnlock; }

    /// Sets the picture that the popup shows.
    void Setup(SpriteId itemIcon) { m_itemIcon = std::move(itemIcon); }

    void Initialize(int price, const std::string& lockName) override;
    void TryUnlock() override;

    /// Spends the price.
    void Unlock(bool silent) override;
    void UnableToUnlock() override;

protected:
    LockDiamond(SpendChannel& channel, const char* analyticsCategory)
        : m_channel(channel), m_analyticsCategory(analyticsCategory) {}

private:
    void OnAnswer(SpendAnswer answer);

    SpendChannel& m_channel;
    const char* m_analyticsCategory;
    int m_diamondsToUnlock = 0;
    SpriteId m_itemIcon;
};

}  // namespace game
