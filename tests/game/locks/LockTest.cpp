/*
 * Checks how an ad lock derives its ad location from its name and what it does when no ad can be
 * shown. The locks are added to the active scene, so the fixture loads an empty one and runs a
 * frame before the tests begin.
 */
#include "game/world/locks/LockAd.h"
#include "platform/scene/Scenes.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

using namespace game;
using ombrelo::AdLocation;
using ombrelo::AdLocationKeyword;

class LockTest : public EngineTest {
protected:
    LockTest() {
        Scenes::Register({"Locks", 0, [](Scene&) {}});
        Scenes::Load("Locks");
        RunFrames(1);
    }

    static LockAd& NewAdLock(const std::string& name) {
        LockAd& lock = Scenes::Active().Add("Lock").Add<LockAd>();
        lock.Initialize(0, name);
        return lock;
    }
};

TEST_F(LockTest, AnAdLocksPlaceIsChosenByTheFirstPartOfItsName) {
    // The part before the first underscore decides. CharLockAd has no underscore and _Char has
    // nothing before it, so both fall back to KEYWORD_TOOL_UNLOCK.
    const std::pair<std::string, const AdLocationKeyword&> cases[] = {
        {"Char_BunnyLockAd", AdLocation::KEYWORD_PURCHASE_LIVE},
        {"Dressup_hat_2LockAd", AdLocation::KEYWORD_DRESS_UP_ITEM},
        {"Item_SwingChairLockAd", AdLocation::KEYWORD_TOOL_UNLOCK},
        {"CharLockAd", AdLocation::KEYWORD_TOOL_UNLOCK},
        {"_Char", AdLocation::KEYWORD_TOOL_UNLOCK},
    };
    for (const auto& [name, place] : cases) {
        const LockAd& lock = NewAdLock(name);
        EXPECT_EQ(lock.Location(), place) << name;
        EXPECT_EQ(lock.Name(), name);
        EXPECT_TRUE(lock.IsLocked()) << name;
    }
}

TEST_F(LockTest, AnAdLockWithNoAdToShowRefusesAtOnceAndCanBeTriedAgain) {
    LockAd& lock = NewAdLock("Item_SwingChairLockAd");
    lock.TryUnlock();
    EXPECT_TRUE(lock.IsLocked());
    // A second try shows that the first refusal did not leave the lock waiting.
    lock.TryUnlock();
    EXPECT_TRUE(lock.IsLocked());
    EXPECT_FALSE(lock.IsPendingPurchase());
}

}  // namespace
}  // namespace test
