#include <fstream>

#include <gmock/gmock.h>

#include "platform/base/Application.h"
#include "platform/base/MainThread.h"
#include "platform/outside/adquality/AdQualityStandIn.h"
#include "sdk/ads/quality/SoomlaWrapper.h"
#include "tests/sdk/ads/AdsFixture.h"

namespace ombrelo {
namespace {

class ConfigGateTest : public AdsFixture {
protected:
    ConfigGateTest() {
        AppConfig::OnStateChanged.Subscribe(this, [this](int) {
            // The SDK's answer may come from elsewhere, but listeners must hear of it on the main
            // thread.
            EXPECT_TRUE(engine::MainThread::IsCurrent());
            ++changes;
        });
    }

    void Parse(std::string key) {
        config.settings.soomla_app_key = std::move(key);
        // No frame is run, so a case can see whether the gate opened within the call itself.
        ASSERT_TRUE(AppConfig::InitData(engine::ToJson(config)));
    }

    static bool IsOpen() { return AppConfig::State() == AppConfig::STATE_LOADED; }

    engine::AdQualityStandIn& sdk = engine::AdQualityStandIn::Installed();
    int changes = 0;
};

TEST_F(ConfigGateTest, WithoutAKeyItOpensAtOnce) {
    Parse("");
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(SoomlaWrapper::is_initialized());
    EXPECT_FALSE(SavedData::HasKey("soomla_uid"));
}

TEST_F(ConfigGateTest, ItOpensOnceWhenTheSdkHasStarted) {
    Parse("key-1");
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(RunUntil(IsOpen, 4));
    EXPECT_FALSE(AppConfig::initializing_app_config_data);
    // Runs past the five seconds, to show that the time limit does not open the gate again.
    RunSeconds(6);
    EXPECT_EQ(changes, 1);

    EXPECT_EQ(sdk.consent, false);
    EXPECT_TRUE(sdk.config->coppa);
    EXPECT_THAT(sdk.config->userId, testing::MatchesRegex("[A-Z0-9]{10}"));
    EXPECT_EQ(sdk.config->userId, SavedData::GetString("soomla_uid"));
}

TEST_F(ConfigGateTest, ItOpensWhenTheSdkFails) {
    SavedData::SetString("soomla_uid", "EARLIER123");
    Parse("not a key");
    EXPECT_TRUE(RunUntil(IsOpen, 4));
    EXPECT_EQ(TimesLogged("Ad Quality Sdk Init Failed: BAD_APP_KEY, error: "), 1);
    // An id saved by an earlier run is used again, not replaced.
    EXPECT_EQ(sdk.config->userId, "EARLIER123");
}

TEST_F(ConfigGateTest, ItOpensAfterFiveSecondsOfSilence) {
    sdk.answers = false;
    Parse("key-1");
    // 4.9 and then 5.1 seconds enclose the limit of five.
    RunSeconds(4.9f);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(AdServices::State(), AdServices::STATE_LOADING_CONFIG);
    RunSeconds(0.2f);
    EXPECT_TRUE(IsOpen());
}

TEST_F(ConfigGateTest, AnOfflineStartFromTheCacheOpensItHoweverLongTheSdkTakes) {
    sdk.answers = false;
    config.settings.soomla_app_key = "key-1";
    Offer(GIFT);
    // The temporary stream closes here, so the cached config is complete before Init looks for it.
    std::ofstream(engine::Application::DataPath("app_config.json")) << engine::ToJson(config);
    // The config's own update has to run each frame in this case, since it starts through Init and
    // not from parsed data.
    services.input = AppConfig::Update;
    AppConfig::Init();
    RunSeconds(40);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(AdServices::CanShowAd(GIFT, true));
}

}  // namespace
}  // namespace ombrelo
