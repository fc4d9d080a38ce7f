/// Hands out the timed gifts: one at a time, on a free plank, and a diamond box beside one that stays shut for long.
#pragma once

#include "game/screens/economy/gifts/BonusBoxes.h"

namespace game {

/// Its timers begin anew with each run of the map; only the count of opened gifts is saved.
class RewardsManager : public Component {
public:
    static constexpr const char* TOTAL_KEY = "total_gifts_opened";

    Template giftBoxTemplate;
    Template chestTemplate;
    Template diamondBoxTemplate;  // optional

    /// What the gifts hold, in turn. Not empty.
    std::vector<Template> giftObjects;

    /// With 0 there are no chests.
    int spawnChestEvery = 2;

    // A release build takes these from `Config` instead. The waits are seconds.
    bool spawnGifts = true;
    float waitFirstTime = 90;
    float waitDefaultTime = 60;
    float diamondBoxWaitDuration = 5;

private:
    enum class RewardsManagerState {
        STATE_STATIC,
        STATE_WAITING,
        STATE_SPAWNING_REWARD,
        STATE_WAITING_TO_UNPACK,
        STATE_WAITING_TO_UNPACK_DIAMONDBOX,
    };

    void OnStart() override;
    void OnFrame() override;

    void WaitFor(float seconds);
    void TrySpawnGift();
    void SpawnGift(Platform& platform);
    void StepDiamondBox();
    void GiftBox_OnGiftOpened();

    RewardsManagerState m_state = RewardsManagerState::STATE_STATIC;
    int m_totalGiftsOpened = 0;
    Ref<GiftBox> m_currGift;
    Ref<GiftBox> m_currDiamondBox;

    // Seconds left.
    float m_waitTimer = 0;
    float m_diamondBoxWaitTimer = 0;
};

}  // namespace game
