/*
 * Plays through the ways in which pickups and boxes reach the player, measured in simulated
 * seconds. Most tests start a bare house, wait for a box by name pattern, bring the camera to it,
 * tap it and then read the saved totals or count what lies in the scene. Ads are installed before
 * the start where a test needs them, and their outcome can be switched while the game runs. The
 * waits depend on one another: each is measured from the moment the previous step ended.
 */
#include "AnimalsTest.h"
#include "game/screens/camera/CameraController.h"
#include "game/world/rewards/RewardsManager.h"
#include "tests/support/ads/TestAds.h"
#include "tools/playtest/Sight.h"

namespace test {
namespace {

class RewardsTest : public AnimalsTest {
protected:
    /// In a house without furniture, where no animal earns anything.
    void StartBare(Keys saved = {}) {
        Furnish({});
        saved.insert({{"initial_diamonds_awarded", "1"}, {"lvl", "5"}, {"exp_to_lvl", "50"}});
        Start(saved);
    }

    /// Seconds from now.
    double WaitForBox(std::string_view name) {
        // Measured from the call, not from the start of the game. A box that is already there
        // gives about 0, and one that fails to come within 300 seconds fails the test.
        const double start = Time::Now();
        EXPECT_TRUE(PlayUntil([name] { return !tools::FindObjects(name).empty(); }, 300)) << name;
        return Time::Now() - start;
    }

    /// Wherever the camera was left.
    void Tap(std::string_view box) {
        // The camera glides to the box, so the tap waits 1.6 seconds for it to arrive.
        CameraController::Instance->SnapCameraTo(&Named(box));
        Play(fmt::format("wait 1.6; tap {}", box));
    }

    static int Count(std::string_view name) { return int(tools::FindObjects(name).size()); }
    static int Experience() { return ombrelo::SavedData::GetInt("exp"); }
    static int Diamonds() { return Wallet::Instance().Diamonds(); }
};

// Each round spawns three pickups of a kind: one that nobody touches, one that is tapped twice and
// then pressed once more directly, and one pressed during its fall and left to go on. One credit
// apiece makes the expected 3.
TEST_F(RewardsTest, APickupIsCreditedOnceHoweverItIsTappedOrFalls) {
    StartBare();
    for (const char* kind : {XPStar::TEMPLATE, Diamond::TEMPLATE}) {
        Reward::SpawnAbove(kind, {9, 0}).Initialize(false);

        const Ref<Reward> tapped = Reward::SpawnAbove(kind, {4, 0});
        Play("wait 1; tap world:4,0.4; tap world:4,0.4");
        tapped->OnPointerDown({});

        const Ref<Reward> caught = Reward::SpawnAbove(kind, {9, -5.4f});
        Play("wait 0.3");
        caught->OnPointerDown({});
        Play("wait 3");
    }
    EXPECT_EQ(Experience(), 3);
    EXPECT_EQ(Diamonds(), 3);
    EXPECT_EQ(Count("XPStar") + Count("Diamond"), 0);
}

TEST_F(RewardsTest, APickupThatNobodyWantsWarnsAndGoesUncredited) {
    StartBare();
    Reward::SpawnAbove(XPStar::TEMPLATE, {4, 0}).Initialize(false);
    // The star shines at 12.1 seconds, is expiring at 12.4 and has expired at 17.6. The tap in
    // that last phase must earn nothing, which the zero experience below confirms.
    Play("wait 12.1; expect animation XPStar Shine; wait 0.3; expect animation XPStar Expiring");
    EXPECT_NEAR(Named("XPStar").Position().y, 0.4, 0.05);
    Play("wait 5.2; expect animation XPStar Expired; tap XPStar; wait 1; expect gone XPStar");
    EXPECT_EQ(Experience(), 0);
}

TEST_F(RewardsTest, WithoutAdsBoxesComeOnTimeAndOpenAtOnce) {
    // The waits add up along the test: the bathtub is timed from the opening of the first box, the
    // diamond box from the arrival of the bathtub's.
    StartBare({{RewardsManager::TOTAL_KEY, "-3"}});
    EXPECT_NEAR(WaitForBox("GiftBox_Trampoline_H_*"), 118.5, 0.2);
    Tap("GiftBox_*");
    Play("until saved total_gifts_opened 1 2");
    EXPECT_NEAR(WaitForBox("GiftBox_Bathtub_*"), 90, 0.2);
    EXPECT_NEAR(WaitForBox("DiamondBox_H_*"), 240, 0.2);

    // So that every pickup from here on comes out of a box.
    Named("Mossling").SetActive(false);
    Play("wait 19");
    // Looked up before the tap, because the opened box is gone afterwards and could no longer lead
    // to its plank.
    const Ref<Platform> plank = Named("DiamondBox_*").InParents<Platform>();
    Tap("DiamondBox_*");
    Play("wait 0.6");
    EXPECT_EQ(Count("Diamond"), 4);
    EXPECT_EQ(Count("XPStar"), 5);
    // Opening a diamond box does not count as a gift, so the total stays 1. By now its pickups are
    // gone too, and the later counts of 2 belong to the chest.
    Play("wait 300; expect saved total_gifts_opened 1");
    EXPECT_TRUE(plank->IsFree());
    EXPECT_EQ(Count("DiamondBox_*"), 0);

    // The bathtub's box has stood here since before the diamond box came. The chest still takes 90
    // seconds from this opening, so the long wait has not shortened or used up its interval.
    Tap("GiftBox_*");
    Play("until saved total_gifts_opened 2 2");
    EXPECT_NEAR(WaitForBox("Chest_Drums_*"), 90, 0.2);
    Tap("Chest_*");
    Play("until saved total_gifts_opened 3 2");
    EXPECT_EQ(Count("Diamond"), 2);
    EXPECT_EQ(Count("XPStar"), 2);

    // The pieces must come back at full size from the saved house, and not at some scale they had
    // while leaving their box.
    Reload();
    for (const char* piece : {"Trampoline", "Bathtub", "Drums"}) EXPECT_EQ(Named(piece).LocalScale(), Vec3(1));
}

TEST_F(RewardsTest, ABoxThatJumpedIsHeardAsItsTemplateSaysWhenItOpens) {
    StartBare({{RewardsManager::TOTAL_KEY, "-3"}});
    WaitForBox("GiftBox_*");
    const AudioSource& source = Named<AudioSource>("GiftBox_*");
    // A freshly built source stands for the template's settings.
    const AudioSource ownSettings;
    const auto settings = [](const AudioSource& of) {
        return std::tuple(of.spatialBlend, of.rolloff, of.minDistance, of.maxDistance, of.dopplerLevel);
    };
    Play("wait 5");
    // Without this the last check would prove nothing: had the jump changed no setting, the two
    // would be equal anyway.
    ASSERT_NE(settings(source), settings(ownSettings)) << "the box has not jumped";

    Tap("GiftBox_*");
    Play("wait 0.2");
    EXPECT_EQ(settings(source), settings(ownSettings));
}

TEST_F(RewardsTest, WithAdsALockedBoxOpensOnlyAfterACompletedOne) {
    InstallTestAds(AdOutcome::Skipped);
    StartBare({{RewardsManager::TOTAL_KEY, "2"}});
    EXPECT_NEAR(WaitForBox("Chest_*"), 88.5, 0.2);
    WaitForBox("DiamondBox_*");
    for (const std::string box : {"Chest_*", "DiamondBox_*"}) {
        // Set anew in each round, since the previous round left the outcome at Completed.
        SetAdOutcome(AdOutcome::Skipped);
        Tap(box);
        Play("wait 3; expect shown Box/AdBadge; expect animation " + box + " Wait");
        SetAdOutcome(AdOutcome::Completed);
        Tap(box);
        Play("until gone " + box + " 2");
    }
    Play("expect saved total_gifts_opened 3");
}

// Even with ads that would be skipped, the first box shows no badge and opens at the first tap.
TEST_F(RewardsTest, TheFirstGiftNeedsNoAd) {
    InstallTestAds(AdOutcome::Skipped);
    StartBare();
    WaitForBox("GiftBox_*");
    Play("wait 2; expect gone Box/AdBadge; tap GiftBox_*; until saved total_gifts_opened 1 2");
}

TEST_F(RewardsTest, AGiftWaitsForAFreePlankAndComesAgainIfItIsThrownAway) {
    Furnish({{"H_1", "Sofa"}, {"H_2", "Sofa"}, {"H_3", "Sofa"}, {"H_4", "Sofa"}, {"H_5", "Sofa"}});
    Start();
    // Ten seconds later than the 118.5 after which a bare house gets its first box, so the box is
    // being held back by the sofas.
    Play("wait 128.5");
    EXPECT_EQ(Count("GiftBox_*"), 0);
    // Two planks are cleared because the box is thrown away below together with the plank it
    // stands on; the second gives the next box a place.
    for (const char* sofa : {"H_1/Sofa", "H_2/Sofa"}) Named(sofa).Destroy();
    EXPECT_NEAR(WaitForBox("GiftBox_Trampoline_*"), 35, 0.2);

    ThrowAway(Named("GiftBox_*").Parent()->Name());
    Play("wait 1");
    EXPECT_NEAR(WaitForBox("GiftBox_Trampoline_*"), 89, 0.2);
}

}  // namespace
}  // namespace test
