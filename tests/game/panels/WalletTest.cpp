/*
 * Checks how the wallet loads, changes and saves levels, stars and diamonds, and how purchases are
 * looked up. Restart stands in for a new launch: it fills SavedData and then lets the singleton be
 * made afresh, so that it reads those values. Results are checked on the wallet and in the saved
 * data.
 */
#include <gmock/gmock.h>

#include "game/screens/economy/Purchases.h"
#include "game/screens/economy/Wallet.h"
#include "sdk/core/storage/SavedData.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

using ombrelo::SavedData;
using Saved = std::vector<std::pair<const char*, int>>;

class WalletTest : public test::EngineTest {
protected:
    WalletTest() { SavedData::Init(); }

    /// As a new start of the game would find it.
    static Wallet& Restart(const Saved& saved) {
        // The old wallet has to go before the data is replaced, since Instance would otherwise
        // return it with its old numbers. References from an earlier Restart are no longer valid.
        if (Wallet::Exists()) Wallet::Instance().GetObject().DestroyNow();
        SavedData::Clear();
        for (const auto& [key, value] : saved) SavedData::SetInt(key, value);
        return Wallet::Instance();
    }
};

TEST_F(WalletTest, TheFirstStarGivesTheSecondLevel) {
    Wallet& wallet = Restart({});
    EXPECT_EQ(wallet.CurrentLevel(), 1);
    EXPECT_FALSE(SavedData::HasKey("lvl"));

    std::vector<std::string> events;
    Wallet::OnLevelChanged.Subscribe(this, [&](int level) { events.push_back("level " + std::to_string(level)); });
    Wallet::OnExperienceChanged.Subscribe(this, [&](bool up) { events.emplace_back(up ? "gain, up" : "gain"); });
    wallet.AddExperience(true);
    wallet.AddExperience(false);

    // The level is announced before the star that raised it. The second star is then 1 of the 3
    // needed next.
    EXPECT_THAT(events, testing::ElementsAre("level 2", "gain, up", "gain"));
    EXPECT_FLOAT_EQ(wallet.ExperienceNormalized(), 1.0f / 3);
    EXPECT_EQ(SavedData::GetInt("lvl"), 2);
    EXPECT_EQ(SavedData::GetInt("exp"), 1);
}

TEST_F(WalletTest, ThresholdsGrowByATenthInSinglePrecision) {
    // A tenth is added and the result rounded up: 11 gives 12.1 and so 13. In single precision 170
    // gives exactly 187; in double precision it comes out slightly higher and would round up to
    // 188.
    for (const auto& [threshold, next] : {std::pair{2, 3}, {10, 11}, {11, 13}, {30, 33}, {170, 187}}) {
        Restart({{"lvl", 5}, {"exp", threshold - 1}, {"exp_to_lvl", threshold}}).AddExperience(false);
        EXPECT_EQ(SavedData::GetInt("exp_to_lvl"), next);
    }
}

TEST_F(WalletTest, TheStarterAwardGoesOnceToNewPlayersWhoNeedIt) {
    // The award of 8 needs fewer than 5 diamonds, fewer than 10 sessions, no purchase and no
    // earlier award. The second case sits just inside both limits: 4 + 8 = 12.
    const std::pair<Saved, int> cases[] = {
        {{}, 8},
        {{{"dia", 4}, {"session_num", 9}}, 12},
        {{{"dia", 5}}, 5},
        {{{"session_num", 10}}, 0},
        {{{"Purchase_Char_Bunny", 1}}, 0},
        {{{"initial_diamonds_awarded", 1}}, 0},
    };
    for (const auto& [saved, diamonds] : cases) {
        EXPECT_EQ(Restart(saved).Diamonds(), diamonds);
        EXPECT_EQ(SavedData::GetInt("dia"), diamonds);
    }
    Restart({});
    EXPECT_EQ(SavedData::GetInt("initial_diamonds_awarded"), 1);
}

TEST_F(WalletTest, DamagedNumbersDoNoHarm) {
    // A threshold of 0 cannot be used, so progress falls back to level 1 in spite of the saved 7.
    // The negative balance counts as 0.
    Wallet& wallet = Restart({{"lvl", 7}, {"exp_to_lvl", 0}, {"dia", -3}, {"initial_diamonds_awarded", 1}});
    EXPECT_EQ(wallet.CurrentLevel(), 1);
    EXPECT_FLOAT_EQ(wallet.ExperienceNormalized(), 0.5f);

    wallet.AddDiamond(2, true);
    EXPECT_EQ(wallet.Diamonds(), 2);
    wallet.SpendDiamonds(5);
    // The default of -1 tells a saved 0 from a key that was never written.
    EXPECT_EQ(SavedData::GetInt("dia", -1), 0);
}

TEST_F(WalletTest, TheCatAlsoCountsAsBoughtUnderItsOlderName) {
    Restart({{"Purchase_Char_Kitty", 1}});
    EXPECT_TRUE(Purchases::IsBought("Char_Cat"));
    EXPECT_FALSE(Purchases::IsBought("Char_Dog"));
}

}  // namespace
}  // namespace game
