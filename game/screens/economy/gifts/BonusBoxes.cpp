/*
 * Throws out a box's diamonds and stars as separate pickups, each already started and silent, and
 * sets up the box that brings no furniture.
 */
#include "game/screens/economy/gifts/BonusBoxes.h"

#include "platform/base/Random.h"

namespace game {

void BonusBox::SpawnBonuses() {
    for (const Bonus& bonus : {diamonds, stars}) {
        // The upper bound is exclusive, hence the + 1: counts of 2 and 2 give Int(2, 3), which is
        // 2.
        for (int left = Random::Int(bonus.minCount, bonus.maxCount + 1); left > 0; --left) {
            Reward& pickup = Reward::SpawnAbove(bonus.pickup, GetObject().Position());
            pickup.DisableAppearSound();
            pickup.Initialize(true);
        }
    }
}

void DiamondBox::Initialize(Platform& targetPlatform, const Template&) {
    Arrive(targetPlatform, "DiamondBox", ombrelo::AdLocation::KEYWORD_DOUBLE_COINS);
}

}  // namespace game
