/*
 * Fetches the configuration text, applies it and tells the rest of the SDK. Init builds one
 * address per host and starts the first download; Update, which has to be called regularly, polls
 * it or counts down to a retry. A good answer goes through InitData and is then written to the
 * cache, while a failure moves on to the next source in FailedToLoad. Both paths meet in InitData,
 * which applies one text and refuses those that follow.
 */
#include "sdk/core/config/AppConfig.h"

#include "platform/base/Application.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/ReadFile.h"
#include "platform/base/Strings.h"
#include "platform/base/Time.h"
#include "platform/net/WebRequest.h"
#include "platform/scene/Resources.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/core/config/ABTesting.h"
#include "sdk/core/privacy/PrivacySettings.h"
#include "sdk/core/reporting/VexaPulseListener.h"
#include "sdk/core/storage/FileWrapper.h"
#include "sdk/core/util/SystemUtils.h"
#include "sdk/core/util/TimeUtils.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr double RETRY_DELAY = 30;  // seconds after every source has failed
constexpr const char* UNKNOWN_COUNTRY = "XX";

constexpr std::pair<std::string_view, int> ACCOUNTS[] = {
    {"com.ombrelo.app", AppConfig::ACCOUNT_OMBRELO},
    {"com.fennowick", AppConfig::ACCOUNT_FENNOWICK},
    {"com.harrowdale", AppConfig::ACCOUNT_HARROWDALE},
    {"games.quillmoor", AppConfig::ACCOUNT_QUILLMOOR},
};

std::vector<std::string> s_configUrls;
std::size_t s_urlIndex = 0;
std::optional<WebRequest> s_configLoader;  // only while a download is awaited
double s_loadTime = 0;
double s_retryTimeout = 0;
double s_loadConfigStartTime = 0;

// The first matching beginning wins, and a bundle that matches none counts as Ombrelo's.
int AccountOf(std::string_view bundle) {
    for (const auto& [beginning, account] : ACCOUNTS) {
        if (bundle.starts_with(beginning)) return account;
    }
    return AppConfig::ACCOUNT_OMBRELO;
}

/// For the native side.
std::string GenerateAppConfigXML(std::string_view productionAppId) {
    // The ampersand must be replaced first: "a<b" becomes "a&lt;b", whereas the reverse order
    // would escape it again to "a&amp;lt;b".
    return fmt::format(R"(<?xml version="1.0" encoding="utf-8"?>)"
                       "<data><settings><production_app_id>{}</production_app_id></settings></data>",
                       ReplaceAll(ReplaceAll(ReplaceAll(productionAppId, "&", "&amp;"), "<", "&lt;"), ">", "&gt;"));
}

void WriteConfigToFile(const std::string& text) {
    FileWrapper::WriteFileAsync(Application::DataPath(AppConfig::CONFIG_FILE_NAME_JSON), text);
    // Needs InitData to have run, since that puts the configuration's own id in place of the
    // build's.
    FileWrapper::WriteFileAsync(Application::DataPath(AppConfig::CONFIG_FILE_NAME_XML),
                                GenerateAppConfigXML(AppConfig::production_app_id));
}

}  // namespace

void AppConfig::SetState(int state) {
    if (std::exchange(s_state, state) != state) OnStateChanged.Raise(state);
}

void AppConfig::Init() {
    const SdkSettings& build = SdkSettings::current;
    production_app_id = build.production_app_id;
    app_id = build.app_id;
    platform_name = PlatformUtils::GetCurrentPlatformName();

    const std::string bundle = SystemUtils::GetBundleID();
    account = AccountOf(bundle);
    // The postfix keeps its dot, to compare equal to constants such as ".free"; a bundle without a
    // dot leaves the default.
    if (const std::size_t dot = bundle.rfind('.'); dot != std::string::npos) {
        bundle_id_postfix = bundle.substr(dot);
        Log::Info("Bundle ID postfix: {}", bundle_id_postfix);
    }

    std::string file =
        fmt::format("{}.{}.json?lang={}", bundle, platform_name, SystemUtils::GetSystemLanguageISOCode());
    // Joined with "&" because the query has already begun with "lang". An id of "0" is not sent.
    if (production_app_id != "0") file += "&production_app_id=" + production_app_id;
    s_configUrls = {build.config_url_1 + file, build.config_url_2 + file};
    s_urlIndex = 0;
    LoadConfig();
    s_loadConfigStartTime = Time::Realtime();
}

void AppConfig::Update() {
    if (s_state == STATE_FAILED) {
        s_retryTimeout -= TimeUtils::capped_unscaled_delta_time();
        if (s_retryTimeout <= 0) LoadConfig();
    } else if (s_state == STATE_LOADING && s_configLoader) {
        s_loadTime += TimeUtils::capped_unscaled_delta_time();
        PollDownload();
    }
}

void AppConfig::LoadConfig() {
    SetState(STATE_LOADING);
    // Restarted here so that each host gets the full timeout.
    s_loadTime = 0;
    Log::Info("Loading config: {}", s_configUrls.at(s_urlIndex));
    s_configLoader = WebRequest::Get(s_configUrls[s_urlIndex]);
}

void AppConfig::PollDownload() {
    if (s_loadTime >= CONFIG_LOAD_TIMEOUT || !Network::reachable) s_configLoader->Abort();
    if (!s_configLoader->IsDone()) return;

    // Taken out of the static first, because FailedToLoad may store the next host's request there.
    // The local keeps the response alive while it is applied.
    const WebRequest request = *std::exchange(s_configLoader, std::nullopt);
    // Another caller of InitData may have applied a text during the download; this answer is then
    // dropped, not counted as a failure.
    if (initializing_app_config_data) return;
    const WebResponse& response = request.Response();
    if (response.Succeeded() && InitData(response.body)) {
        WriteConfigToFile(response.body);
        LogConfigInitData(s_configUrls[s_urlIndex]);
    } else {
        FailedToLoad();
    }
}

bool AppConfig::InitData(std::string_view text) {
    // The brace must be the very first character, so an HTML error page, or even a leading space,
    // is refused without parsing.
    if (initializing_app_config_data || !text.starts_with('{')) return false;
    // Parsed into a local, so a text that throws leaves the current configuration untouched.
    AppConfigData data;
    try {
        data = FromJson<AppConfigData>(text);
    } catch (const JsonError& error) {
        Log::Warning("AppConfig: Failed to initialize AppConfig with error: {}", error.what());
        return false;
    }

    // Set before the calls below, so that a listener that calls InitData again is refused.
    initializing_app_config_data = true;
    info = std::move(data.info);
    ads = std::move(data.ads);
    settings = std::move(data.settings);
    ad_networks = std::move(data.ad_networks);
    production_app_id = info->production_app_id;

    // The draw reads info and settings, so it follows their assignment; listeners come last and
    // find the test already chosen.
    ABTesting::AssignTest();
    PrivacySettings::Init();
    OnConfigInitialized.Raise();
    Log::Info("Config loaded: {}", info->bundle_id);
    Log::Info("App config rewarded_ads_enabled: {}", BoolText(settings->rewarded_ads_enabled));
    Log::Info("App config interstitial_ads_enabled: {}", BoolText(settings->interstitial_ads_enabled));
    return true;
}

void AppConfig::FailedToLoad() {
    Log::Info("Config failed to load");
    // With two hosts, the first failure moves the index to 1 and loads again; the second makes it
    // 2, and the local copies are tried. The index goes back to 0 so that a retry starts with the
    // first host.
    if (++s_urlIndex < s_configUrls.size()) return LoadConfig();

    s_urlIndex = 0;
    if (LoadCopy(ReadFile(Application::DataPath(CONFIG_FILE_NAME_JSON)))) {
        LogConfigInitData("cached");
    } else if (LoadCopy(Resources::LoadText(CONFIG_FILE_NAME_ANDROID))) {
        info->country = UNKNOWN_COUNTRY;
        using_embeded_config = true;
        LogConfigInitData("embedded");
    } else {
        // Update counts this down only in the failed state.
        s_retryTimeout = RETRY_DELAY;
        SetState(STATE_FAILED);
    }
}

bool AppConfig::LoadCopy(const std::optional<std::string>& text) {
    if (!text) return false;
    if (InitData(*text)) return true;
    Log::Info("Config failed to load");
    return false;
}

void AppConfig::LogConfigInitData(const std::string& source) {
    Log::Info("Config loaded from: {}", source);
    // Milliseconds since Init, so the time spent on failed hosts and waits for a retry is
    // included.
    VexaPulseListener::TrackConfigLoaded(source, int((Time::Realtime() - s_loadConfigStartTime) * 1000));
}

}  // namespace ombrelo
