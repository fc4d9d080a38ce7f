/*
 * Checks which configuration a start ends up with, from two hosts, a cached file or a built-in
 * copy, and what applying it does to A/B tests and privacy settings. Loading moves on through
 * AppConfig::Update, which the fixture hands to the engine's services, so simulated time decides
 * when a host is given up or tried again. Load goes through that whole path, while Apply passes
 * JSON straight to InitData. The configuration is static state, so tests that need several starts
 * wrap each in Launch.
 */
#include <future>
#include <map>

#include "platform/base/Random.h"
#include "sdk/core/config/ABTesting.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/privacy/PrivacySettings.h"
#include "sdk/core/storage/SavedData.h"
#include "tests/support/sdk/SdkTest.h"

namespace ombrelo {
namespace {

using namespace engine;

constexpr const char* CACHED = R"({"info":{"title":"cached"}})";

class AppConfigTest : public test::SdkTest {
protected:
    AppConfigTest() { services.input = AppConfig::Update; }

    /// The title of the configuration that a start ends up with.
    std::string Load() {
        AppConfig::Init();
        // Reading info's value below throws when it is empty, so a load that never ends stops the
        // test there instead of giving an empty title.
        EXPECT_TRUE(RunUntil([] { return AppConfig::info.has_value(); }, 100));
        return AppConfig::info.value().title;
    }

    static void Apply(const std::string& settings) {
        // InitData refuses a second configuration, as the last check of the first test shows;
        // clearing this flag lets a test apply several in a row.
        AppConfig::initializing_app_config_data = false;
        ASSERT_TRUE(AppConfig::InitData(R"({"info":{"country":"LT"},"settings":)" + settings + "}"));
    }
};

TEST_F(AppConfigTest, TheFirstHostsAnswerIsAppliedAndCached) {
    const tools::Services& web = StartServices();
    // The reply leaves out the settings and gives the ad network just an unknown key, so the
    // values checked further down are defaults. The < in the id is there to need escaping in the
    // XML file.
    const std::string text = R"({"info":{"title":"live","production_app_id":"7<"},"ad_networks":[{"new":1}]})";
    Write("services/app_config.json", text);
    Application::identifier = "air.games.quillmoor.tree.full";
    Application::locale = "nb_NO";
    SdkSettings::current.production_app_id = "12";

    EXPECT_EQ(Load(), "live");
    ASSERT_EQ(web.Requests().size(), 1);
    // The path drops the leading "air." of the identifier and adds the platform's name.
    EXPECT_EQ(web.Requests()[0]["path"], "/config-1/games.quillmoor.tree.full.android.json");
    // The locale nb_NO is sent as "no", and the id sent is the 12 of SdkSettings, not the one in
    // the reply.
    EXPECT_EQ(web.Requests()[0]["params"], Json::Object({{"lang", "no"}, {"production_app_id", "12"}}));
    EXPECT_EQ(AppConfig::account, AppConfig::ACCOUNT_QUILLMOOR);
    EXPECT_EQ(AppConfig::bundle_id_postfix, ".full");
    EXPECT_EQ(AppConfig::settings->ad_reward_time, 10);
    EXPECT_EQ(AppConfig::ad_networks.at(0).settings.max_panel_attempts, -1);
    EXPECT_EQ(Read("app_config.json"), text);
    EXPECT_EQ(Read("app_config.xml"), R"(<?xml version="1.0" encoding="utf-8"?><data><settings><production_app_id>)"
                                      "7&lt;</production_app_id></settings></data>");
    EXPECT_FALSE(AppConfig::InitData(CACHED));
}

TEST_F(AppConfigTest, ASilentFirstHostGivesWayToTheSecond) {
    const tools::Services& web = StartServices();
    // This server stands in for the first host and gives no answer, so the only way on is the time
    // limit.
    const tools::Server silent(nullptr);
    SdkSettings::current.config_url_1 = silent.Url() + '/';
    AppConfig::Init();
    // At 29.9 seconds the first host must still be waited for; the limit falls just after.
    RunSeconds(29.9f);
    EXPECT_EQ(TimesLogged("Config failed to load"), 0);
    ASSERT_TRUE(RunUntil([] { return AppConfig::info.has_value(); }));
    EXPECT_EQ(TimesLogged("Config loaded from: " + web.Url() + "/config-2/com.ombrelo.boughstead.android.json?lang=en"),
              1);
    // No production_app_id was set here, so the parameter is left out rather than sent empty.
    EXPECT_EQ(TimesLogged("production_app_id="), 0);
}

TEST_F(AppConfigTest, BadAnswersLeaveTheGoodCacheAloneAndUseIt) {
    Write("app_config.json", CACHED);
    for (const std::string& text : BadTexts()) {
        Launch([&] {
            const tools::Services& web = StartServices();
            Write("services/app_config.json", text);
            // The first host replies with the bad text and the second with an error, so both must
            // be asked before the cache is used.
            SdkSettings::current.config_url_2 = web.Url() + "/an-error-in-json/";
            EXPECT_EQ(Load(), "cached");
            EXPECT_EQ(web.Requests().size(), 2);
            EXPECT_EQ(Read("app_config.json"), CACHED);
        });
    }
}

TEST_F(AppConfigTest, ABadCacheGivesWayToTheBuiltInCopyForGood) {
    for (const std::string& text : BadTexts()) {
        Write("app_config.json", text);
        Launch([this] {
            // The subscription precedes the load, so a change of state at any later point in this
            // launch fails the test.
            AppConfig::OnStateChanged.SubscribeForever([](int state) { FAIL() << state; });
            Load();
            // This is more than twice the thirty seconds after which a failed load is tried again,
            // so the count of 2 below shows that settling for the built-in copy ends the attempts.
            RunSeconds(70);
            EXPECT_TRUE(AppConfig::using_embeded_config);
            EXPECT_EQ(AppConfig::info->country, "XX");
            EXPECT_FALSE(AppConfig::settings->ads_enabled || AppConfig::settings->ad_tracker_enabled);
            EXPECT_EQ(TimesLogged("Loading config: "), 2);
        });
    }
}

TEST_F(AppConfigTest, OfflineWithNoCopyItTriesAgainAfterThirtySeconds) {
    const tools::Services& web = StartServices();
    // The built-in copy is looked for in the asset folder; pointing that at the data folder, which
    // holds none, leaves nothing to fall back on.
    Application::assetFolder = Application::dataFolder;
    Network::reachable = false;
    AppConfig::Init();
    RunFrames(2);
    EXPECT_EQ(AppConfig::State(), AppConfig::STATE_FAILED);

    Network::reachable = true;
    RunSeconds(29.9f);
    EXPECT_EQ(AppConfig::State(), AppConfig::STATE_FAILED);
    ASSERT_TRUE(RunUntil([] { return AppConfig::info.has_value(); }));
    EXPECT_EQ(TimesLogged("Config loaded from: " + web.Url() + "/config-1/"), 1);
}

TEST_F(AppConfigTest, NewPlayersAreDrawnIntoTheTestsOfTheirCountryOnce) {
    // Test 9 would take everybody, but "lt; LT" does not match LT, as neither case nor the space
    // is forgiven. Tests 1 and 2 take a quarter of all players each, and the quarter that falls to
    // test 8 finds no variant and stays out.
    const std::string tests = R"({"ab_tests":{"tests":[
        {"test_id":9, "percentage":1, "enabled_countries":"lt; LT", "variants":[{"variant_id":1}]},
        {"test_id":1, "percentage":0.25, "enabled_countries":"DE;LT", "variants":[{"variant_id":1},{"variant_id":2}]},
        {"test_id":2, "percentage":0.25, "enabled_countries":"ALL", "variants":[{"variant_id":3,"parameters":"p"}]},
        {"test_id":8, "percentage":0.25, "enabled_countries":"ALL", "variants":[]}]}})";
    SavedData::Init();
    const auto drawNewPlayer = [&] {
        // Nothing is saved between draws, so Init starts over with a player who has not been drawn
        // yet.
        ABTesting::Init();
        Apply(tests);
        return ABTesting::State() == ABTesting::STATE_ENABLED ? ABTesting::variant_id : 0;
    };
    std::map<int, int> players;
    for (int i = 0; i < 2000; ++i) ++players[drawNewPlayer()];
    // Of 2000 players, test 1 gets 500, split evenly into 250 and 250, test 2 gets 500 for its
    // single variant, and 1000 remain without a test. The tolerance of 70 is about three standard
    // deviations of the largest group.
    for (const auto& [variant, expected] : {std::pair{0, 1000}, {1, 250}, {2, 250}, {3, 500}}) {
        EXPECT_NEAR(players[variant], expected, 70);
    }

    while (drawNewPlayer() != 3) continue;
    // Applying the same tests again must not draw the player a second time.
    for (int i = 0; i < 20; ++i) Apply(tests);
    SavedData::Save();
    // The fields are cleared so that the values compared below can come only from the saved data.
    ABTesting::test_id = ABTesting::variant_id = 0;
    SavedData::Init();
    ABTesting::Init();
    EXPECT_EQ(fmt::format("{} {} {}", ABTesting::test_id, ABTesting::variant_id, ABTesting::variant_parameters),
              "2 3 p");
}

TEST_F(AppConfigTest, PrivacyOverridesHoldOverSavedAnswersAndAChildCannotConsent) {
    const auto state = [] {
        return std::tuple(PrivacySettings::age_over_kids_protection_limit, PrivacySettings::consent_to_collect_data,
                          PrivacySettings::user_age);
    };
    SavedData::Init();
    PrivacySettings::SetUserAge(30);
    EXPECT_FALSE(SavedData::HasKey("age_privacy"));

    PrivacySettings::WaitForPrivacySettings(false);
    Apply(R"({"override_privacy_comp":true,"override_age_settings":true,"override_data_settings":true})");
    PrivacySettings::SetAgeOverKidsProtectionLimit(true);
    PrivacySettings::SetDataCollectionConsent(true);
    PrivacySettings::SetUserAge(30);
    // The answers just given were yes, yes and 30, but the overrides put a child without consent
    // in their place.
    EXPECT_EQ(state(), std::tuple(false, false, 1));

    // Without override_privacy_comp the age override has no effect, and the answers given earlier
    // show again, so they were kept beneath the overrides.
    Apply(R"({"override_age_settings":true})");
    EXPECT_EQ(state(), std::tuple(true, true, 30));
    Apply(R"({"override_privacy_comp":true,"override_age_settings":true})");
    // Data collection is not overridden this time; consent is still refused because the overridden
    // age is a child's, and the refusal is what gets saved.
    EXPECT_EQ(state(), std::tuple(false, false, 1));
    EXPECT_EQ(SavedData::GetInt("gave_consent_to_collect_data", -1), 0);

    PrivacySettings::WaitForPrivacySettings(true);
    EXPECT_FALSE(PrivacySettings::is_privacy_init_locked);
}

}  // namespace
}  // namespace ombrelo
