/*
 * Starts the SDK from its root object in a small scene and follows it through loading the
 * configuration, showing an ad, loading the scene again, pausing and quitting. The fixture
 * prepares the ads and registers the scene; LoadScene then builds the root through Ombrelo::AddTo.
 * Whatever a case changes in the settings, the served files or the test connector has to be in
 * place before LoadScene. The last two cases read the saved file itself, not the values in memory.
 */
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "sdk/ads/AdServices.h"
#include "sdk/ads/AdsStart.h"
#include "sdk/ads/test/TestAdsController.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/reporting/FirebaseWrapper.h"
#include "sdk/core/storage/SavedData.h"
#include "sdk/root/Ombrelo.h"
#include "tests/support/ads/TestAds.h"
#include "tests/support/sdk/SdkTest.h"

namespace ombrelo {
namespace {

using namespace engine;

class OmbreloTest : public test::SdkTest {
protected:
    OmbreloTest() {
        StartAds();
        Scenes::Register({"First", 0, Ombrelo::AddTo});
    }

    void LoadScene() {
        Scenes::Load("First");
        RunFrames();
    }
};

TEST_F(OmbreloTest, TheGateOpensWhereverTheConfigurationComesFrom) {
    // Each start is left one source less, and the first two leave the cache behind.
    const char* const sources[] = {"/config-1/", "/config-2/", "cached", "embedded"};
    for (std::size_t lost = 0; lost < std::size(sources); ++lost) {
        // Each start has a process of its own, so its changed settings end with it, while the
        // cached file in the shared data folder stays for the next.
        Launch([&] {
            const std::string url = StartServices().Url();
            if (lost >= 1) SdkSettings::current.config_url_1 = url + "/gone/";
            if (lost >= 2) SdkSettings::current.config_url_2 = "https://127.0.0.1:1/";
            // Broken JSON spoils the cache that the earlier starts left, so with both addresses
            // lost as well, the embedded configuration is the last resort.
            if (lost >= 3) Write("app_config.json", "{");
            LoadScene();
            ASSERT_TRUE(RunUntil(FirebaseWrapper::is_initialized));
            // The log names the full address for a download, such as the services' URL and
            // "/config-2/" when one source is lost, but a bare word for the other two.
            EXPECT_EQ(TimesLogged("Config loaded from: " + (lost < 2 ? url : "") + sources[lost]), 1);
            EXPECT_EQ(AppConfig::State(), AppConfig::STATE_LOADED);
            EXPECT_EQ(AdServices::State(), lost < 3 ? AdServices::STATE_ENABLED : AdServices::STATE_DISABLED);
        });
    }
}

TEST_F(OmbreloTest, AnAdOfTheServicesGoesFromRequestToCallbackUnderTheOverlay) {
    StartServices();
    // Replaces the configuration that the services hand out, which must happen before LoadScene
    // makes the root ask for it.
    Write("services/app_config.json", ReadFile(TEST_ADS_CONFIG).value());
    test::RegisterTestAdService();
    LoadScene();
    const Ref<Object> overlay = Ombrelo::instance->GetObject().FindChild(Ombrelo::AD_OVERLAY_NAME);
    ASSERT_TRUE(RunUntil([] { return AdServices::CanShowAd(AdLocation::KEYWORD_TIMED_GIFT, true); }));
    EXPECT_FALSE(overlay->IsActive());

    std::vector<bool> outcomes;
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_TIMED_GIFT, [&](bool watched) { outcomes.push_back(watched); }));
    RunFrames(2);
    EXPECT_TRUE(overlay->IsActive());

    TestAdsController::Require().CloseAd(true);
    RunFrames(3);
    EXPECT_FALSE(overlay->IsActive());
    // Comparing the whole list also shows that the callback came exactly once.
    EXPECT_EQ(outcomes, std::vector{true});
}

TEST_F(OmbreloTest, ASecondRootStartsNothingAgain) {
    LoadScene();
    const Ref<Ombrelo> first = Ombrelo::instance;
    LoadScene();
    EXPECT_EQ(Ombrelo::instance.Get(), first.Get());
    // The second root has removed itself, and the first does not belong to the reloaded scene, so
    // none is left in it.
    EXPECT_TRUE(Scenes::Active().Roots().empty());
    EXPECT_EQ(SavedData::session_num, 1);

    const double before = SavedData::total_play_time;
    RunSeconds(1);
    // Two roots at work would both add to the play time, and one second would count as two.
    EXPECT_NEAR(SavedData::total_play_time - before, 1, 0.001);
}

TEST_F(OmbreloTest, QuittingLeavesTheLastChangeOnTheDisk) {
    LoadScene();
    SavedData::SetInt("dia", 7);
    World::Quit();
    const SavedPairs pairs = SavedData::ReadSavedData(Application::DataPath("saved_data.json"))->ToDictionary();
    EXPECT_TRUE(pairs.Find("dia") && pairs.Find("AdsPerMinute"));
}

TEST_F(OmbreloTest, PausingSavesSinceNoAutosaveFollowsIt) {
    LoadScene();
    SavedData::SetInt("dia", 7);
    World::SetPaused(PauseReason::Minimised, true);
    // The pause hands the write to the background, so the file may be read only after this.
    SavedData::WaitForWrites();
    EXPECT_TRUE(SavedData::ReadSavedData(Application::DataPath("saved_data.json"))->ToDictionary().Find("dia"));
}

}  // namespace
}  // namespace ombrelo
