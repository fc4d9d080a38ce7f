/*
 * Gets the club configuration, picks the version to use and hands its parts to the rest of the
 * club. `OnCreate` first applies the cached or built-in text, so that there are values to work
 * with before the download ends. Both sources meet in `InitData`, which compares versions,
 * replaces the shared static state, applies this game's entry and raises `onLoad` last. The text
 * of an answer that parses is stored for the next start.
 */
#include "sdk/club/config/SubscriptionDataConfig.h"

#include <array>

#include "platform/base/Application.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"
#include "platform/base/ReadFile.h"
#include "platform/base/Strings.h"
#include "platform/base/Time.h"
#include "platform/net/WebRequest.h"
#include "platform/scene/Resources.h"
#include "sdk/ads/AdServices.h"
#include "sdk/club/account/AuthenticationConfig.h"
#include "sdk/club/catalogue/SubscriptionGameData.h"
#include "sdk/club/config/LocalOverrides.h"
#include "sdk/club/config/Store.h"
#include "sdk/club/navigation/SubscriptionManager.h"
#include "sdk/club/texts/SubscriptionLocalizationManager.h"
#include "sdk/club/util/Singletons.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/reporting/SDKDebug.h"
#include "sdk/core/reporting/VexaPulseListener.h"
#include "sdk/core/storage/FileWrapper.h"
#include "sdk/core/storage/SavedData.h"
#include "sdk/core/util/SystemUtils.h"

namespace ombrelo {

using namespace engine;

namespace {

// This resource must exist and parse: it is the fallback for the other sources, and an error in it
// is not caught in `NewerOfEmbeddedAnd`.
constexpr const char* EMBEDDED_CONFIG = "subscription_games_data";
constexpr std::size_t MIN_VERSION_PARTS = 2;
constexpr std::size_t MAX_VERSION_PARTS = 4;

/// Lists compare as versions do: 1.2 is lower than 1.2.0, and no version at all is the lowest.
std::vector<int> ParseVersion(std::string_view text) {
    std::vector<int> numbers;
    if (text.empty()) return numbers;
    // A part that is no number becomes -1, which the check below turns into an error. Numbers
    // matter for the order: 1.10 is above 1.9, though as text it would be below.
    for (const std::string& part : Split(text, '.')) numbers.push_back(ParseNumber<int>(part).value_or(-1));
    // The size is tested first because `min` must not be given an empty list.
    if (numbers.size() < MIN_VERSION_PARTS || numbers.size() > MAX_VERSION_PARTS || std::ranges::min(numbers) < 0) {
        throw JsonError("version: not two to four numbers");
    }
    return numbers;
}

/// Throws `JsonError`.
SubscriptionData Parse(std::string_view text) {
    auto data = FromJson<SubscriptionData>(text);
    // Called for its exception alone, so that a bad version makes the whole text bad.
    ParseVersion(data.version);
    return data;
}

std::string GetEmbeddedConfig() {
    return Resources::LoadText(EMBEDDED_CONFIG).value();
}

SubscriptionData NewerOfEmbeddedAnd(std::string_view text) {
    SubscriptionData floor = Parse(GetEmbeddedConfig());
    try {
        SubscriptionData given = Parse(text);
        Log::Info("Subscription data versions:\n Current:{}\n Embeded:{}", given.version, floor.version);
        // Equal versions go to the given text. A given 1.2 loses to a built-in 1.2.0, since the
        // shorter list is lower. The test for an empty version matters if the built-in one is
        // empty too, because two empty lists compare as equal.
        if (!given.version.empty() && ParseVersion(given.version) >= ParseVersion(floor.version)) return given;
    } catch (const JsonError& error) {
        Log::Warning("Error while parsing subscription data: {}", error.what());
    }
    return floor;
}

bool Parses(std::string_view text) {
    try {
        Parse(text);
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

// `ConfigUrl` reads through `settings` and `info` without a check, so it may run after this has
// returned true.
bool KnowsService() {
    return AppConfig::State() == AppConfig::STATE_LOADED && AppConfig::settings && AppConfig::info &&
           !AppConfig::settings->subscription_data_url.empty();
}

std::string ConfigUrl() {
    const bool testing = SDKDebug::IsServiceInTestMode(SDKDebug::ServiceName::Subscription);
    return (testing ? AppConfig::settings->subscription_test_data_url : AppConfig::settings->subscription_data_url) +
           '?' +
           JoinQuery({{"country", AppConfig::info->country},
                      {"bundle_id", SystemUtils::GetBundleID()},
                      {"app_version", Application::version},
                      {"platform", AppConfig::platform_name},
                      {"device_language", SystemUtils::GetSystemLanguageISOCode()}});
}

void ReadEventsConfig() {
    try {
        const SubscriptionSettings* settings = SubscriptionDataConfig::Settings();
        // Missing settings take the same way out as bad JSON: a warning, with `eventsConfig` left
        // as it was.
        if (!settings) throw JsonError("there are no settings");
        SubscriptionDataConfig::eventsConfig = FromJson<SubscriptionEventsConfig>(settings->firebase_tracking_config);
    } catch (const JsonError& error) {
        Log::Warning("Error while getting events config: {}", error.what());
    }
}

bool IsThisGame(const GameData& game) {
    return game.bundle == SystemUtils::GetBundleID();
}

void OverrideAppConfigSettings(const GameData& game) {
    SubscriptionDataConfig::rewarded_ads_enabled = game.rew;
    SubscriptionDataConfig::interstitial_ads_enabled = game.interstitial;
    if (!AppConfig::settings) return;

    AppConfig::settings->rewarded_ads_enabled = game.rew;
    AppConfig::settings->interstitial_ads_enabled = game.interstitial;
    SubscriptionDataConfig::showPromoPanel = game.promo_panel;
    if (!game.rew && !game.interstitial && !game.promo_panel) AdServices::SetState(AdServices::STATE_DISABLED);
}

}  // namespace

void SubscriptionDataConfig::OnCreate() {
    // A further instance stops here and loads nothing.
    if (!KeepAsOnly(instance, *this)) return;

    // Must come before the first load, because `ApplyGameEntry` reads it.
    m_useLocalSettings = OVERRIDE_SWITCH.IsOn();
    LoadJsonFromCache();
    ReloadServerConfig();
    SDKDebug::InitDebugService(SDKDebug::ServiceName::Subscription);
    // The value comes from the text that `LoadJsonFromCache` has just applied.
    if (!subscriptionEnabledOnPlatform && SubscriptionManager::SubscriptionSceneOpened()) {
        SubscriptionManager::CloseSubscriptionScene();
    }
}

Routine SubscriptionDataConfig::LoadConfigRoutine() {
    // Tests and sets the flag in one step. A second routine ends here and leaves the flag for the
    // running one to clear.
    if (std::exchange(isCurrentlyLoading, true)) co_return;
    while (!KnowsService()) co_await NextFrame();

    const std::string url = ConfigUrl();
    Log::Info("Subscription urlLink: " + url);
    const WebResponse response = co_await WebRequest::Get(url).Completion();

    // An answer that does not parse is no better than none: the cached copy stays, and stays in force.
    isLoadedFromServer = response.Succeeded() && Parses(response.body);
    Guarded([&] {
        if (!isLoadedFromServer) {
            Log::Info("Subscription games data failed to load, loading from cache");
            // This runs `InitData` again, so listeners of `onLoad` are also called after a failed
            // download.
            return LoadJsonFromCache();
        }
        Log::Info("Subscription games data loaded successfully");
        // The answer is stored as received, even if it is older than the built-in copy. That does
        // no harm to the choice, as `InitData` compares the versions again when the file is read.
        FileWrapper::WriteFileAsync(Application::DataPath(CONFIG_FILE_NAME), response.body);
        InitData(response.body);
        VexaPulseListener::TrackVexaclubConfigLoaded(url, int(std::int64_t(Time::Realtime() * 1000)));
    });
    isCurrentlyLoading = false;
}

void SubscriptionDataConfig::LoadJsonFromCache() {
    const std::optional<std::string> cached = ReadFile(Application::DataPath(CONFIG_FILE_NAME));
    if (!cached) Log::Info("{} file not found, loading from resources...", CONFIG_FILE_NAME);
    InitData(cached ? *cached : GetEmbeddedConfig());
}

void SubscriptionDataConfig::InitData(std::string_view text) {
    SubscriptionData data = NewerOfEmbeddedAnd(text);
    gamesData = std::move(data.games);
    // Pointers that `Settings()` gave out earlier do not outlive this assignment.
    settings = std::move(data.settings);
    isLoaded = true;
    // Needs the new `settings`, so it cannot move above them.
    ReadEventsConfig();

    if (!data.translations.empty()) SubscriptionLocalizationManager::Instance().SetUIBindings({data.translations[0]});
    if (!data.app_list.empty()) SubscriptionGameDataManager::Init(data.app_list);
    if (!data.firebase_endpoints.empty()) AuthenticationConfig::endpoints = data.firebase_endpoints[0];

    // The entry is taken by reference because the local switches are written into it. Without an
    // entry for this game, `subscriptionEnabledOnPlatform` keeps its value.
    for (GameData& game : gamesData) {
        if (IsThisGame(game)) ApplyGameEntry(game);
    }
    // A second pass, since the first one decides whether the club is enabled and settles the flags
    // that are copied here.
    for (const GameData& game : gamesData) {
        if (subscriptionEnabledOnPlatform && IsThisGame(game)) OverrideAppConfigSettings(game);
    }
    // Last, so that listeners find the new state complete.
    onLoad.Raise();
}

void SubscriptionDataConfig::ApplyGameEntry(GameData& game) const {
    // Has to precede the last line, which reads the `active` and store flags that this may
    // replace.
    if (m_useLocalSettings) OverrideLocalSettings(game, settings.empty() ? nullptr : &settings.front());
    Log::Info("Subscription IDs set: " + game.bundle);
    AuthenticationConfig::google_api_web_client_id = game.google_api_web_client_id;
    AuthenticationConfig::google_api_account = game.google_api_account;
    AuthenticationConfig::google_api_project_id = game.google_api_project_id;
    subscriptionEnabledOnPlatform = game.active && BuildStore::Choose(game.android, game.amazon, game.ios);
}

}  // namespace ombrelo
