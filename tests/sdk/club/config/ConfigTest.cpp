/*
 * Checks how the club configuration is found, judged and used, and how the loading panel waits for
 * it. A copy at hand is applied first and a download follows; a text that does not parse or has
 * too low a version does not take over. The base fixture has the service answer from a file, which
 * tests overwrite, delete and restore to make the service change or fail. The derived one begins
 * after a failed download and takes the panel from a request through loading and retry to the
 * scene, with the callbacks noted in a string.
 */
#include "platform/animation/Tweens.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "sdk/ads/AdServices.h"
#include "sdk/club/ClubStart.h"
#include "sdk/club/config/SubscriptionDataConfig.h"
#include "sdk/club/gate/SubscriptionParentalGateScreen.h"
#include "sdk/club/navigation/SubscriptionLoadingController.h"
#include "sdk/club/navigation/SubscriptionManager.h"
#include "sdk/club/signin/SubscriptionSignInScreen.h"
#include "sdk/core/club/SubscriptionFacade.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/reporting/SDKDebug.h"
#include "sdk/core/storage/SavedData.h"
#include "tests/support/sdk/SdkTest.h"

namespace ombrelo {
namespace {

using namespace engine;

using Config = SubscriptionDataConfig;
using enum LoadingPanelState;

// A port of the local machine where nothing is expected to listen, so the request fails without
// depending on any network outside.
constexpr const char* UNREACHABLE = "https://127.0.0.1:1/club/config";

class ClubConfigTest : public test::SdkTest {
protected:
    ClubConfigTest() { RegisterClub(); }

    /// The app configuration, loaded, with the club's service at `url`.
    static void PointAt(const std::string& url) {
        AppConfig::info = {.country = "Lt"};
        AppConfig::settings.emplace().subscription_data_url = url;
        // Comes last, so that info and settings are there once the configuration counts as loaded.
        AppConfig::SetState(AppConfig::STATE_LOADED);
    }

    /// The club's service, answering or not.
    tools::Services& Serve() {
        tools::Services& web = StartServices();
        // Kept so that BringServiceUp can restore the same text after a test has changed or
        // deleted the file.
        m_served = Read("services/club_config.json").value();
        PointAt(web.Url() + "/club/config");
        return web;
    }
    // The server itself goes on running; only the file behind its answer is gone. A false from
    // DeleteFile is taken for success.
    void TakeServiceDown() const { ASSERT_FALSE(DeleteFile(Application::DataPath("services/club_config.json"))); }
    void BringServiceUp() const { Write("services/club_config.json", m_served); }

    void StartConfig() {
        Object::Create("SubscriptionDataConfig").Add<Config>();
        RunFrames();
    }

    [[nodiscard]] bool DownloadEnds() {
        // Once the flag falls the workers may still be busy, so they are waited for too before a
        // test reads or replaces files. The result says whether the flag fell in time.
        const bool ended = RunUntil([] { return !Config::isCurrentlyLoading; });
        Workers::WaitForAll();
        return ended;
    }

    std::string m_served;
};

TEST_F(ClubConfigTest, WithoutCacheOrServiceTheBuiltInCopyIsAppliedAtOnce) {
    PointAt(UNREACHABLE);
    int loads = 0;
    Config::onLoad.Subscribe(this, [&] { ++loads; });
    StartConfig();
    EXPECT_TRUE(Config::isLoaded);
    EXPECT_EQ(TimesLogged("games_data.json file not found, loading from resources..."), 1);
    ASSERT_FALSE(Config::gamesData.empty());
    EXPECT_EQ(Config::gamesData[0].bundle, "com.ombrelo.boughstead");

    ASSERT_TRUE(DownloadEnds());
    EXPECT_FALSE(Config::isLoadedFromServer);
    EXPECT_EQ(TimesLogged("Subscription games data failed to load, loading from cache"), 1);
    // One call for the built-in copy at the start and one more after the failed download, so a
    // listener must bear being called again.
    EXPECT_EQ(loads, 2);
    EXPECT_FALSE(Read(Config::CONFIG_FILE_NAME));
}

TEST_F(ClubConfigTest, ADownloadIsCachedAndAppliedButOneThatDoesNotParseLeavesTheCacheInForce) {
    const tools::Services& web = Serve();
    StartConfig();
    ASSERT_TRUE(DownloadEnds());
    EXPECT_TRUE(Config::isLoadedFromServer);
    EXPECT_TRUE(Config::subscriptionEnabledOnPlatform);
    const std::optional<std::string> cached = Read(Config::CONFIG_FILE_NAME);
    ASSERT_TRUE(cached);
    EXPECT_NE(cached->find(web.Url() + "/club/store/"), std::string::npos);

    // The service answers each time, but with a text that cannot be used. The cache must keep its
    // exact content, and isLoadedFromServer must drop from true to false on the first round, as
    // the copy in force no longer comes from this download.
    for (const std::string& bad : BadTexts()) {
        Write("services/club_config.json", bad);
        Config::instance->ReloadServerConfig();
        ASSERT_TRUE(DownloadEnds());
        EXPECT_EQ(Read(Config::CONFIG_FILE_NAME), cached);
        EXPECT_FALSE(Config::isLoadedFromServer);
        EXPECT_TRUE(Config::subscriptionEnabledOnPlatform) << "the built-in copy, which has the club off, took over";
    }
    TakeExceptions();
}

TEST_F(ClubConfigTest, TheRequestSaysWhoAsksEscapedAndTestersAskTheTestService) {
    SavedData::Init();
    tools::Services& web = Serve();
    // Each special character would harm an unescaped query: the & would end the value early and
    // the # would cut off every parameter after it.
    AppConfig::info->country = "C\u00f4te d'Ivoire & co=1?#";
    AppConfig::settings->subscription_test_data_url = web.Url() + "/club/test-config";
    StartConfig();
    ASSERT_TRUE(DownloadEnds());
    // The flag is read from the saved data at the next request, so the reload goes to the other
    // address with nothing built anew.
    SavedData::SetInt(SDKDebug::TestModeKey(SDKDebug::ServiceName::Subscription), 1);
    Config::instance->ReloadServerConfig();
    ASSERT_TRUE(DownloadEnds());

    std::vector<Json> asked = web.Requests("/club/config");
    // Still one request, although two downloads have run: the second did not touch the normal
    // service.
    ASSERT_EQ(asked.size(), 1u);
    asked.push_back(web.Requests("/club/test-config").at(0));
    for (const Json& request : asked) {
        const Json& params = request["params"];
        EXPECT_EQ(params["country"].AsString(), AppConfig::info->country);
        EXPECT_EQ(params["bundle_id"].AsString(), "com.ombrelo.boughstead");
        EXPECT_EQ(params["platform"].AsString(), AppConfig::platform_name);
        for (const char* key : {"app_version", "device_language"}) EXPECT_TRUE(params[key].IsString()) << key;
    }
    // The accented letter is two bytes in UTF-8 and becomes %C3%B4, and the space becomes %20. The
    // line after this counts 2, since both requests are logged.
    EXPECT_EQ(TimesLogged("Subscription urlLink: " + web.Url() + "/club/test-config?country=C%C3%B4te%20d"), 1);
    EXPECT_EQ(TimesLogged("&bundle_id=com.ombrelo.boughstead&app_version="), 2);
}

TEST_F(ClubConfigTest, ATextLowerThanTheBuiltInVersionOrWithoutOneGivesWayToIt) {
    StartConfig();  // the built-in copy is at 1.0
    // The version must be a string of two to four numeric parts and not below 1.0. An equal one
    // passes, so 1.0 and 1.0.0 are both applied; 1 has too few parts, 1.0.0.0.0 too many, and a
    // bare 1.5 is a number and no string.
    const struct {
        const char* version;
        bool applied;
    } cases[] = {{R"("1.0")", true},   {R"("1.0.0")", true}, {R"("2.0.3.1")", true}, {R"("0.9")", false},
                 {R"("")", false},     {"null", false},      {R"("1")", false},      {R"("1.0.0.0.0")", false},
                 {R"("1.-1")", false}, {R"("1.x")", false},  {"1.5", false}};
    for (const auto& [version, applied] : cases) {
        // The bundle tells which copy won: given for this text, another for the built-in copy,
        // which also has just one game and so meets the same size check.
        Config::instance->InitData(std::string(R"({"version":)") + version + R"(,"games":[{"bundle":"given"}]})");
        ASSERT_EQ(Config::gamesData.size(), 1u);
        EXPECT_EQ(Config::gamesData[0].bundle == "given", applied) << version;
    }
    TakeExceptions();
}

TEST_F(ClubConfigTest, TheLaterOfTwoEntriesForThisGameDecides) {
    StartConfig();
    // The entry between the two is on for another bundle. It must not count for this game,
    // whatever the entries around it say.
    const auto apply = [](const char* first, const char* second) {
        Config::instance->InitData(fmt::format(R"({{"version":"1.1","games":[
            {{"bundle":"com.ombrelo.boughstead",{}}},{{"bundle":"another.game","active":true,"android":true}},
            {{"bundle":"com.ombrelo.boughstead",{}}}]}})",
                                               first, second));
        return Config::subscriptionEnabledOnPlatform;
    };
    // Off and then on gives on. The next case begins with on and ends with android off, which is
    // enough to switch the club off.
    EXPECT_TRUE(apply(R"("active":false)", R"("active":true,"android":true)"));
    EXPECT_FALSE(apply(R"("active":true,"android":true)", R"("active":true,"android":false)"));
}

TEST_F(ClubConfigTest, ThisGamesEntryDecidesItsAdsAsTheCoreSeesThem) {
    AppConfig::settings.emplace();
    StartConfig();
    EXPECT_TRUE(SubscriptionFacade::ConfigIsLoaded());
    EXPECT_FALSE(SubscriptionFacade::IsSubscriptionEnabled());
    // The built-in copy has the club off and still allows promo ads, so the two answers do not
    // depend on each other.
    EXPECT_TRUE(SubscriptionFacade::PromoAdsEnabled());
    EXPECT_EQ(SubscriptionFacade::ConfigFileName(), "games_data.json");

    const auto apply = [](const char* flags) {
        // Set back to enabled before every text, so that a disabled state afterwards can only come
        // from that text.
        AdServices::SetState(AdServices::STATE_ENABLED);
        Config::instance->InitData(fmt::format(
            R"({{"version":"1.1","games":[{{"bundle":"com.ombrelo.boughstead","active":true,"android":true,{}}}]}})",
            flags));
    };
    apply(R"("rew":true,"interstitial":false,"promo_panel":false)");
    EXPECT_TRUE(SubscriptionFacade::IsSubscriptionEnabled());
    EXPECT_TRUE(SubscriptionFacade::RewardedAdsEnabled());
    EXPECT_FALSE(SubscriptionFacade::InterstitialAdsEnabled());
    EXPECT_FALSE(SubscriptionFacade::PromoAdsEnabled());
    // The entry's flags are written through to the app configuration. With one of the two kinds
    // still on, the ad services stay enabled; the next text turns both off, and that disables
    // them.
    EXPECT_TRUE(AppConfig::settings->rewarded_ads_enabled);
    EXPECT_FALSE(AppConfig::settings->interstitial_ads_enabled);
    EXPECT_EQ(AdServices::State(), AdServices::STATE_ENABLED);

    apply(R"("rew":false,"interstitial":false,"promo_panel":false)");
    EXPECT_EQ(AdServices::State(), AdServices::STATE_DISABLED);

    // Where the club is off, the ads stay as the app configuration has them.
    AppConfig::settings->interstitial_ads_enabled = true;
    Config::instance->InitData(R"({"version":"1.1","games":[{"bundle":"com.ombrelo.boughstead","active":false,
                                   "android":true,"interstitial":false}]})");
    EXPECT_FALSE(SubscriptionFacade::IsSubscriptionEnabled());
    EXPECT_TRUE(AppConfig::settings->interstitial_ads_enabled);
}

// Begins with one download already failed, so that a request has to fetch the configuration again
// before a scene can open. Serve runs first because it stores the text that BringServiceUp writes
// back.
class LoadingPanelTest : public ClubConfigTest {
protected:
    LoadingPanelTest() {
        Serve();
        TakeServiceDown();
        StartConfig();
        // A constructor cannot use the ASSERT macros, which return from the function, so these
        // checks only note a failure and go on.
        EXPECT_TRUE(DownloadEnds());
        EXPECT_FALSE(Config::isLoadedFromServer);
    }

    void Request() {
        panel.TryToOpenSubscriptionScene(
            true, [this] { heard += "scene closed;"; }, [this] { heard += "popup closed;"; },
            SubscriptionButtonPlacement::intro);
        RunFrames();
    }

    [[nodiscard]] bool Reaches(LoadingPanelState state) {
        return RunUntil([&] { return panel.State() == state; });
    }

    // Set before the constructor body runs, so the panel already exists while the first download
    // fails.
    SubscriptionLoadingController& panel = SubscriptionLoadingController::GetController();
    std::string heard;
};

TEST_F(LoadingPanelTest, WithTheServiceDownItOffersARetryThatWorksOnceTheServiceIsBack) {
    Request();
    EXPECT_EQ(panel.State(), showing_loading);
    EXPECT_TRUE(panel.loading_panel->IsActive());
    // Half a second short of the least time the loading panel is shown, however soon the download
    // fails.
    RunSeconds(2.5f);
    EXPECT_EQ(panel.State(), showing_loading);  // for three seconds at the least
    ASSERT_TRUE(Reaches(showing_retry));
    EXPECT_TRUE(panel.retry_panel->IsActive());
    EXPECT_FALSE(panel.loading_panel->IsActive());

    // Still down: the retry comes back.
    panel.retry_button->OnPressed.Raise();
    EXPECT_EQ(panel.State(), showing_loading);
    ASSERT_TRUE(Reaches(showing_retry));

    BringServiceUp();
    panel.retry_button->OnPressed.Raise();
    EXPECT_EQ(panel.State(), showing_loading);
    ASSERT_TRUE(Reaches(disabled));
    EXPECT_TRUE(Config::isLoadedFromServer);
    ASSERT_TRUE(RunUntil(SubscriptionManager::SubscriptionSceneOpened));
    // Opening the scene calls neither callback; the requester hears only of its closing.
    EXPECT_EQ(heard, "");

    SubscriptionManager::UnloadSubscriptionScene();
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, "scene closed;");
}

TEST_F(LoadingPanelTest, ClosingTheWaitTellsTheRequesterOnceAndOpensNothing) {
    Request();
    panel.close_button->OnPressed.Raise();
    panel.close_button->OnPressed.Raise();
    BringServiceUp();
    // Longer than the least showing time of three seconds and with the service back, so a request
    // that had not been dropped would have opened its scene by now.
    RunSeconds(5);
    EXPECT_EQ(panel.State(), hide);
    EXPECT_FALSE(panel.background->IsActive());
    EXPECT_FALSE(SubscriptionManager::SubscriptionScenesOpened());
    EXPECT_EQ(heard, "popup closed;");
}

TEST_F(LoadingPanelTest, ARetriedGateRequestAsksForTheGateAgain) {
    panel.TryToOpenParentGateScene();
    ASSERT_TRUE(Reaches(showing_retry));
    BringServiceUp();
    // The panel has to remember which kind of request failed: the retry leads to the gate and not
    // to the club scene.
    panel.retry_button->OnPressed.Raise();
    ASSERT_TRUE(RunUntil(SubscriptionManager::ParentalGateSceneOpened));
    EXPECT_FALSE(SubscriptionManager::SubscriptionSceneOpened());
}

TEST_F(LoadingPanelTest, APassedGateIsHeardOfOnlyOnceTheSignInScreenAfterItHasClosedToo) {
    services.tweens = Tweens::Step;
    BringServiceUp();
    panel.TryToOpenParentGateScene([this] { heard += "scene closed;"; });
    ASSERT_TRUE(RunUntil(SubscriptionManager::ParentalGateSceneOpened));
    // These four digits pass the gate, which then closes with the sign-in screen already open.
    for (const int digit : {1, 9, 8, 0}) {
        Scenes::FindComponent<SubscriptionParentalGateScreen>()->NumberButtonClicked(digit);
    }
    ASSERT_TRUE(RunUntil([] { return !SubscriptionManager::ParentalGateSceneOpened(); }));
    ASSERT_TRUE(SubscriptionManager::SignInSceneOpened());
    // Time enough for a callback tied to the closing of the gate alone to show itself.
    RunSeconds(1);
    EXPECT_EQ(heard, "");

    Scenes::FindComponent<SubscriptionSignInScreen>()->Close();
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, "scene closed;");
}

TEST_F(LoadingPanelTest, ADownloadOutlivesThePanelThatAskedForIt) {
    BringServiceUp();
    Request();
    ASSERT_TRUE(Config::isCurrentlyLoading);
    // The download is still running here, and its end must not reach into the destroyed panel. The
    // reference panel is dead from now on, hence the new one below.
    panel.GetObject().DestroyNow();
    ASSERT_TRUE(DownloadEnds());
    EXPECT_TRUE(Config::isLoadedFromServer);

    // And the next panel finds the configuration there.
    auto& next = SubscriptionLoadingController::GetController();
    next.TryToOpenSubscriptionScene(true, {}, {}, SubscriptionButtonPlacement::none);
    // Checked without running a frame: with the configuration there, the panel skips the loading
    // state altogether.
    EXPECT_EQ(next.State(), disabled);
    ASSERT_TRUE(RunUntil(SubscriptionManager::SubscriptionSceneOpened));
}

TEST_F(LoadingPanelTest, WhereTheClubIsOffTheRequesterIsToldAndNoSceneOpens) {
    std::string off = m_served;
    const std::string on = R"("active": true)";
    ASSERT_NE(off.find(on), std::string::npos);
    // Only the first match is replaced. The assertion before it makes sure the text is written
    // with just this spacing, since otherwise the test would go on with the club still on.
    off.replace(off.find(on), on.size(), R"("active": false)");
    Write("services/club_config.json", off);
    Request();
    ASSERT_TRUE(Reaches(disabled));
    EXPECT_EQ(heard, "popup closed;");

    // Now the configuration is there: no wait at all.
    Request();
    EXPECT_EQ(heard, "popup closed;popup closed;");
    // A few more frames, in case a scene was asked for and opens late.
    RunFrames(5);
    EXPECT_FALSE(SubscriptionManager::SubscriptionScenesOpened());
}

}  // namespace
}  // namespace ombrelo
