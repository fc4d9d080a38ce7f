/*
 * These cases cover the built-in test ads, which open a page with buttons in place of a real ad.
 * SetupTestAds switches every location over to them, and reading the configuration again switches
 * back. A test ad needs a moment to load, so the cases let time pass before they show one. The
 * last case uses the helpers StartTestAds and SetAdOutcome, which end an ad without any tapping.
 */
#include <gmock/gmock.h>

#include "platform/input/InputFeed.h"
#include "platform/ui/Canvas.h"
#include "sdk/ads/test/TestAdPage.h"
#include "sdk/ads/test/TestAdsController.h"
#include "sdk/ads/test/TestAdsWrapper.h"
#include "tests/sdk/ads/AdsFixture.h"
#include "tests/support/ads/TestAds.h"

namespace ombrelo {
namespace {

using namespace engine;
using testing::ElementsAre;

class TestServiceTest : public AdsFixture {
protected:
    TestServiceTest() {
        // Feeds the queued touches to the canvas as part of each frame; without this hook the
        // presses made in Tap would reach no button.
        services.input = [] { InputFeed::Step(Canvas::Pick); };
    }

    // Queues a press and a release at the object's position and then runs three frames, so that
    // the click is handled and its effects have settled on return. The named object must exist.
    void Tap(std::string_view name) {
        const Vec2 position(Object::Find(name)->Position());
        InputFeed::Press(0, position);
        InputFeed::Release(0, position);
        RunFrames(3);
    }
};

TEST_F(TestServiceTest, ATestAdGoesFromRequestToCallbackAtEveryLocation) {
    Offer(GIFT, FIRST);
    Offer(COINS, SECOND);
    // The real networks have nothing to offer, so whatever is shown below comes from the test ads.
    first.fills = second.fills = false;
    ApplyConfig();
    AdServices::SetupTestAds();
    // Two locations of two different networks now share a single test unit.
    EXPECT_EQ(AdServices::unique_ads.size(), 1u);

    for (const auto& [keyword, button] : {std::pair(GIFT, "CloseCompleted"), std::pair(COINS, "CloseNotCompleted")}) {
        // The shared unit has to load first, and again after each show, so it is not ready in
        // either round until the 0.6 seconds have passed.
        EXPECT_FALSE(AdServices::CanShowAd(keyword, true));
        RunSeconds(0.6f);
        ASSERT_TRUE(Show(keyword));
        RunSeconds(6);
        const auto& page = Object::Find("TestAd")->Require<TestAdsReferences>();
        EXPECT_EQ(page.textAdLocationName->Text(), keyword.keyword);
        EXPECT_EQ(page.textAdTypeName->Text(), "video");

        Tap(button);
        EXPECT_EQ(Object::Find("TestAd"), nullptr);
    }
    EXPECT_THAT(answers, ElementsAre(true, false));
    // Both shows count, also the one that was closed before completion.
    EXPECT_EQ(AdServices::rewarded_videos_shown, 2);
}

TEST_F(TestServiceTest, TheTestNetworkServesNothingUntilATesterAsksForIt) {
    // Being listed in the configuration is not enough: the test network stays empty until
    // SetupTestAds is called.
    config.ad_networks.push_back(TestAdsWrapper::GetAdnetworkParameters());
    Offer(GIFT, AdService::SERVICE_TEST_ADS);
    Offer(COINS);
    ApplyConfig();
    RunSeconds(1);
    EXPECT_FALSE(AdServices::CanShowAd(GIFT, true));
    EXPECT_FALSE(Show(GIFT));
    EXPECT_EQ(Object::Find("TestAd"), nullptr);

    AdServices::SetupTestAds();
    RunSeconds(0.6f);
    EXPECT_TRUE(AdServices::CanShowAd(GIFT, true));
}

TEST_F(TestServiceTest, ReadingAgainGoesBackToTheRealNetworks) {
    Offer(GIFT);
    Offer(COINS, AdService::SERVICE_VUNGLE, "interstitial");
    ApplyConfig();
    AdServices::SetupTestAds();
    RunSeconds(1);
    AdServices::SetState(AdServices::STATE_LOADING_CONFIG);
    RunSeconds(1);

    // The only network offered here has no connector, so after the second reading this location
    // has nothing left to show.
    EXPECT_FALSE(AdServices::CanShowAd(COINS, true));
    ASSERT_TRUE(Show(GIFT));
    EXPECT_EQ(AdServices::active_service, &first);
}

using TestAdsSupportTest = test::EngineTest;

TEST_F(TestAdsSupportTest, AdsEndAsTheTestAsks) {
    std::vector<bool> answers;
    test::StartTestAds(test::AdOutcome::Completed);
    for (int i = 0; i < 2; ++i) {
        RunSeconds(1);
        ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_TOOL_UNLOCK, [&](bool done) { answers.push_back(done); }));
        RunFrames(3);
        // This takes effect with the next show: the first round still ends as completed, the
        // second as skipped.
        test::SetAdOutcome(test::AdOutcome::Skipped);
    }
    EXPECT_THAT(answers, ElementsAre(true, false));
}

}  // namespace
}  // namespace ombrelo
