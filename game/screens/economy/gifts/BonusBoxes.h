/// The gifts that burst into diamonds and stars.
#pragma once

#include "game/screens/economy/gifts/GiftBox.h"
#include "game/screens/economy/gifts/Pickups.h"

namespace game {

class BonusBox : public GiftBox {
public:
    /// Every count from `minCount` to `maxCount` is as likely as any other.
    struct Bonus {
        Template pickup;
        int minCount = 0;
        int maxCount = 0;
    };

    Bonus diamonds;
    Bonus stars;

    /// For the event of its opening clip.
    void SpawnBonuses();

protected:
    BonusBox(int diamondCount, int starCount)
        : diamonds{Diamond::TEMPLATE, diamondCount, diamondCount}, stars{XPStar::TEMPLATE, starCount, starCount} {}
};

/// Holds a piece of furniture besides.
class Chest final : public BonusBox {
public:
    Chest() : BonusBox(DIAMONDS, STARS) {}

private:
    static constexpr int DIAMONDS = 2;
    static constexpr int STARS = 2;

    std::string_view Kind() const override { return "Chest"; }
};

/// Holds no furniture, arrives in silence, and does not count as an opened gift.
class DiamondBox final : public BonusBox {
public:
    DiamondBox() : BonusBox(DIAMONDS, STARS) {}

    void Initialize(Platform& targetPlatform, const Template& giftBoxTreeObject) override;
    void OnFinishedOpening() override { GetObject().Destroy(); }

private:
    static constexpr int DIAMONDS = 4;
    static constexpr int STARS = 5;
};

}  // namespace game
