/*
 * Plays the game against the local services to see that ads wait for consent, and that callbacks
 * arriving outside the main thread are handled. The served configuration is changed before Start,
 * so that the game finds the change when it loads it. Scripts then answer the sheets, while
 * AdsAreReady and World::IsPaused tell the outcome. Counters that other threads may touch are
 * atomic.
 */
#include <atomic>

#include "platform/base/MainThread.h"
#include "platform/outside/consent/ACNotice.h"
#include "platform/scene/World.h"
#include "sdk/ads/AdServices.h"
#include "sdk/core/browser/VexaInAppBrowser.h"
#include "tests/support/play/OnlinePlayTest.h"

namespace ombrelo {
namespace {

using namespace engine;

using PrivacyTest = test::OnlinePlayTest;

bool AdsAreReady() {
    return AdServices::CanShowAd(AdLocation::KEYWORD_TIMED_GIFT, true);
}

TEST_F(PrivacyTest, AdsWaitForTheConsentThatTheConfigurationAsksFor) {
    ServeSettings({{"ump_enabled_countries", "DE;LT"}, {"sfbx_app_key", "key"}});
    Start();
    // The wait leaves the ads time to load, so that they are held back by the missing consent and
    // not by an early question.
    Play("until text SheetTitle \"May we show ads?\"; wait 10");
    EXPECT_TRUE(World::IsPaused());
    EXPECT_FALSE(AdsAreReady());

    Play("tap SheetAccept; wait 10");
    EXPECT_TRUE(AdsAreReady());
}

TEST_F(PrivacyTest, WithoutConsentTheGameGoesOnWithoutAds) {
    ServeSettings({{"ump_enabled_countries", "ALL"}, {"sfbx_app_key", "key"}});
    Start();
    Play("until shown SheetClose; tap SheetClose; wait 20; expect shown H_3/OneWheel");
    EXPECT_FALSE(World::IsPaused());
    EXPECT_FALSE(AdsAreReady());
}

struct ReadySpy final : ISDKCallbackListener {
    std::atomic<int> calls = 0;
    std::atomic<int> offTheMainThread = 0;

    void onReadyOnSuccess() override {
        // Counted before calls, because the test reads this number as soon as calls reaches 1.
        offTheMainThread += !MainThread::IsCurrent();
        ++calls;
    }
    void onReadyOnError(const std::string&) override { ++calls; }
};

TEST_F(PrivacyTest, TheConsentNoticeSaysItIsReadyFromTheJavaSideThread) {
    // Static, so that it outlives the case if the notice calls once more.
    static ReadySpy spy;
    ACNotice::SetNoticeCallback(spy);
    const std::shared_ptr<ACNotice> notice = ACNotice::create("key", true, false);
    ASSERT_TRUE(RunUntil([] { return spy.calls == 1; }));
    // An error would raise calls but not this count, so 1 also shows that the notice reported
    // success.
    EXPECT_EQ(spy.offTheMainThread, 1);
}

std::atomic<int> s_errorsOffTheMainThread = 0;

void CountError(const std::string&, const std::string&) {
    s_errorsOffTheMainThread += !MainThread::IsCurrent();
}

TEST_F(PrivacyTest, APageThatCannotBeReachedGivesWayToTheOfflineOne) {
    ServeSettings({{"privacy_policy_link", "https://127.0.0.1:1/privacy"}});
    Start({}, "1_Intro");
    VexaInAppBrowser::Instance().BrowserFinishedLoadingWithErrorEvent.Add(CountError);
    Play("until shown PrivacyButton; tap PrivacyButton; until text SheetText \"comes with the game\"");
    EXPECT_EQ(s_errorsOffTheMainThread, 1);
    Play("tap SheetClose; until gone SystemSheet");
    EXPECT_FALSE(World::IsPaused());
}

}  // namespace
}  // namespace ombrelo
