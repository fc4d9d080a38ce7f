/*
 * These cases cover the scene objects that hold ads: the panel controller and the in-game slot
 * with its click handler. Both ask AdServices for an ad by themselves once their object is in the
 * scene, and give it back when that object is destroyed. A subscription listener set through
 * SubscriptionFacade can hold ads back, so the tests swap in one whose answers they know.
 */
#include "platform/scene/Template.h"
#include "platform/ui/Elements.h"
#include "sdk/ads/slots/InGameAdUnitClickHandler.h"
#include "sdk/ads/slots/PanelAdController.h"
#include "sdk/core/club/SubscriptionFacade.h"
#include "tests/sdk/ads/AdsFixture.h"

namespace ombrelo {
namespace {

using namespace engine;

// A subscription listener with fixed answers that refuses interstitial and rewarded ads; only the
// answer for promo ads can be changed while a test runs.
struct Club : ISubscriptionPackageListener {
    bool IsSubscriptionEnabled() const override { return true; }
    bool SubscriptionSoundsMuted() const override { return false; }
    void SetSubscriptionSoundsMuted(bool) override {}
    bool ConfigIsLoaded() const override { return true; }
    bool InterstitialAdsEnabled() const override { return false; }
    bool RewardedAdsEnabled() const override { return false; }
    bool PromoAdsEnabled() const override { return promo; }
    bool SubscriptionSceneOpened() const override { return false; }
    std::string ConfigFileName() const override { return {}; }
    void AddConfigLoadedListener(const Tracked*, Action) override {}
    void RemoveConfigLoadedListener(const Tracked*) override {}
    void TryToOpenParentGateScene(Action, Action) override {}
    void TryToOpenSubscriptionScene(bool, Action, Action, SubscriptionButtonPlacement, const std::string&) override {}

    bool promo = false;
};

using AdSlotsTest = AdsFixture;

TEST_F(AdSlotsTest, APanelWaitsForTheClubAndForAnAdAndShowsOnce) {
    const auto club = std::make_shared<Club>();
    SubscriptionFacade::SetListener(club);
    Object& screen = Object::Create("Screen");
    screen.Add<PanelAdController>();
    Offer(AdLocation::KEYWORD_START_PANEL, FIRST, "panel");
    // The connector counts the call and then declines, so a controller that tried again on every
    // frame would show up as more than one call.
    first.onShow = [] { return false; };
    ApplyConfig();
    RunFrames(3);
    // The panel ad is there, but the club still refuses promo ads, so the controller must not ask
    // yet.
    EXPECT_EQ(first.shows, 0);

    // The ad is taken away before the club gives way, so that from here on only the missing ad
    // holds the panel back.
    first.fills = false;
    first.SetAdEmpty(AdService::ANY_KEY, "panel");
    club->promo = true;
    RunFrames(3);
    EXPECT_EQ(first.shows, 0);

    first.SetAdCached(AdService::ANY_KEY, "panel");
    RunFrames(3);
    // Three frames have passed since the ad was cached, yet there was one call only, although it
    // was declined.
    EXPECT_EQ(first.shows, 1);
    screen.DestroyNow();
    EXPECT_EQ(first.panelHides, 1);
}

TEST_F(AdSlotsTest, TheClubCanSwitchRewardedAdsOff) {
    Offer(GIFT);
    ApplyConfig();
    EXPECT_TRUE(AdServices::RewardedAdsEnabled());
    // The new listener takes effect at once, without another reading of the configuration.
    SubscriptionFacade::SetListener(std::make_shared<Club>());
    EXPECT_FALSE(AdServices::RewardedAdsEnabled());
}

TEST_F(AdSlotsTest, AnInGameSlotAsksForAnAdAndPassesClicksOn) {
    Offer(AdLocation::KEYWORD_IN_GAME, FIRST, "in_game");
    ApplyConfig();
    Object& root = Template::Build({}, [](Object& object) {
        AddCanvas(object);
        // The placeholder is set while the template is being built, so the slot has it when it
        // first asks for an ad.
        object.Add<InGameAdUnit>().Placeholder = AddImage(object, "Placeholder", Stretch()).GetObject();
        AddTouchArea(object, "Area").GetObject().Add<InGameAdUnitClickHandler>();
    });
    auto& slot = root.Require<InGameAdUnit>();
    EXPECT_EQ(first.shows, 1);
    EXPECT_EQ(first.slots, 1);
    // An in-game ad does not occupy the facade the way a video does, so other ads can still be
    // shown beside it.
    EXPECT_EQ(AdServices::State(), AdServices::STATE_ENABLED);
    EXPECT_FALSE(slot.Placeholder->Require<Graphic>().IsEnabled());
    slot.SetShowing(first);
    // A slot that already shows an ad refuses to ask for another.
    EXPECT_FALSE(slot.Show());

    int clicks = 0;
    slot.InteractEvent.Subscribe(this, [&](InGameAdUnit&) { ++clicks; });
    auto& handler = *root.InChildren<InGameAdUnitClickHandler>();
    handler.OnPointerClick({});
    // Switching clicks off does two things: the handler no longer passes them on, so the count
    // stays at one, and its graphic stops catching touches.
    slot.SetHandleClick(false);
    handler.OnPointerClick({});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(handler.GetObject().Require<Graphic>().raycastTarget);

    root.DestroyNow();
    // Destroying the slot has to release it at the connector and take it off the list in
    // AdServices, or both would keep pointing at a destroyed object.
    EXPECT_EQ(first.slots, 0);
    EXPECT_TRUE(AdServices::GetInGameAdUnits().empty());
}

}  // namespace
}  // namespace ombrelo
