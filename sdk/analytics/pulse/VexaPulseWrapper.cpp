/*
 * Starts the analytics client and keeps the values that identify the install. The first component
 * asks for the configuration, then for the install referrer, and submits the opening events, which
 * wait. A valid configuration starts Initialize, which waits for the A/B draw and the referrer,
 * marks the client as initialised and only then releases the waiting records and exceptions. The
 * state is static, so it is shared by the whole process, while the user id and the sampling value
 * are also saved between runs.
 */
#include "sdk/analytics/pulse/VexaPulseWrapper.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Application.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/base/Time.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/net/WebRequest.h"
#include "sdk/analytics/pulse/VexaPulseTabController.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/core/config/ABTesting.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/native/VexaTools.h"
#include "sdk/core/reporting/SDKDebug.h"
#include "sdk/core/storage/SavedData.h"
#include "sdk/devtools/DebugConsole.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr float POLL_INTERVAL = 0.1f;  // seconds
constexpr float MILLISECONDS_PER_SECOND = 1000;
constexpr int LARGEST_MAJOR_VERSION = 1'000'000;
constexpr std::size_t VERSION_PARTS = 3;

/// From 0 up to but without 1, so that a rule with the share 1 takes in every install.
double DrawPercentage() {
    constexpr int DIGITS = std::numeric_limits<double>::digits;
    // Takes as many random bits as a double holds exactly, so the largest result is one step below
    // 1 and no rounding can reach it.
    return std::ldexp(double(Random::Bits() % (std::uint64_t(1) << DIGITS)), -DIGITS);
}

}  // namespace

void VexaPulseWrapper::OnCreate() {
    // A second component turns itself off before it can ask for the configuration again.
    if (instance) return SetEnabled(false);
    instance = this;
    LoadConfig(SdkSettings::current.analytics_url + "/api/v1/config?" +
               JoinQuery({{"app_id", AppConfig::app_id}, {"platform", AppConfig::platform_name}}));
}

void VexaPulseWrapper::OnStart() {
    SDKDebug::InitDebugService(SDKDebug::ServiceName::VexaPulse);
    RequestInstallSource();
    // Submitted first, so that it stands ahead of app_open in the queue.
    if (SavedData::first_run) TrackFirstOpen();
    TrackAppOpen();

    const Template tab = VexaPulseTabController::TEMPLATE;
    if (tab && DebugConsole::instance) DebugConsole::AddTab("VexaPulse", tab);
}

void VexaPulseWrapper::RequestInstallSource() {
    // Static, so that the handler can unsubscribe itself without capturing anything.
    static ListenerId listener = 0;
    listener = VexaTools::onReceivedInstallReferer.SubscribeForever([](const InstallRefererData& referrer) {
        VexaTools::onReceivedInstallReferer.Unsubscribe(listener);
        if (!referrer.source.empty()) s_installSource = referrer;
        // Set even when the source is empty, because Initialize waits for this flag and nothing
        // would be sent without it.
        s_installSourceLoaded = true;
    });
    // Asked for only after subscribing, so that an answer that comes at once is heard.
    VexaTools::RequestInstallReferer();
}

void VexaPulseWrapper::LoadConfig(Text url) {
    static const std::string HERE = "VexaPulseWrapper::LoadConfig(string) - ";
    LogInfo(HERE + "Config Link\n" + url);
    WebRequest::Get(url).Completion().Then([url](const WebResponse& response) {
        // Without a configuration the client stays uninitialised, and its events go on waiting.
        if (!response.Succeeded()) return LogError(HERE + "Could not download config\n" + Excerpt(response.body));
        try {
            OnConfigLoaded(FromJson<VexaPulseConfig>(response.body));
            TrackVexapulseConfigLoaded(url, int(s_realtimeOffset * MILLISECONDS_PER_SECOND));
        } catch (const std::exception& error) {
            LogError(HERE + Excerpt(error.what()));
        }
    });
}

void VexaPulseWrapper::OnConfigLoaded(VexaPulseConfig config) {
    static const std::string HERE = "VexaPulseWrapper::OnConfigLoaded(VexaPulseConfig) - ";
    // Everything after this may rely on the default rules being there: GetConfigForEvent reads
    // them without a check.
    if (!config.IsValid()) return LogError(HERE + "Config is null");
    if (s_config) return LogError(HERE + "Config is not null, package is already initialized!");

    s_userID = GetUserPseudoId();
    s_userEventsPercentage = GetUserEventsPercentage();
    s_config = std::move(config);
    s_config->UpdateEventThrottling();
    Routines::Start(Initialize());
}

Routine VexaPulseWrapper::Initialize() {
    while (ABTesting::State() == ABTesting::STATE_INITIALIZING) co_await RealSeconds(POLL_INTERVAL);
    // Without a running test both ids stay empty, and the records leave them out.
    if (ABTesting::State() == ABTesting::STATE_ENABLED && ABTesting::test_id != 0) {
        s_abTestId = ABTesting::test_id;
        s_abTestVariantId = ABTesting::variant_id;
    }
    // The zero point of ClientSeconds. It is taken before the wait for the referrer, so that wait
    // counts as client time.
    s_realtimeOffset = float(Time::Realtime());
    s_appVersion = GetVersionCode(Application::version);
    while (!s_installSourceLoaded) co_await RealSeconds(POLL_INTERVAL);

    LogInfo("VexaPulseWrapper::OnConfigLoaded(VexaPulseConfig) - Package initialized");
    // Must come before the lines below, so that listeners and released records find the client
    // initialised.
    s_initialized = true;
    onInitialized.Raise();
    TrySendCachedEvents();
    // The queue is emptied before the loop, so a message added meanwhile cannot disturb it.
    for (const std::string& message : std::exchange(s_waitingExceptions, {})) HandleLog(LogType::Exception, message);
}

EventConfig* VexaPulseWrapper::GetConfigForEvent(std::string_view eventName) {
    if (!s_config) return nullptr;
    // The default rules come first, so one of them wins over a custom rule of the same name. The
    // pointer lasts, as the configuration is applied only once.
    for (std::vector<EventConfig>* rules : {&*s_config->defaultEvents, &s_config->customEvents}) {
        if (const auto rule = std::ranges::find(*rules, eventName, &EventConfig::ev); rule != rules->end()) {
            return &*rule;
        }
    }
    return nullptr;
}

float VexaPulseWrapper::ClientSeconds() {
    return float(Time::Realtime()) - s_realtimeOffset;
}

std::int64_t VexaPulseWrapper::GetUserPseudoId() {
    // Saved text that is not a number counts as no id, and a new one replaces it.
    if (const auto saved = ParseNumber<std::int64_t>(SavedData::GetString(USER_ID_KEY))) return *saved;
    const auto id = std::int64_t(SecureRandomBits());
    SavedData::SetString(USER_ID_KEY, std::to_string(id));
    return id;
}

double VexaPulseWrapper::GetUserEventsPercentage() {
    if (!SavedData::HasKey(PERCENTAGE_KEY)) SavedData::SetDouble(PERCENTAGE_KEY, DrawPercentage());
    // Read back from the store even after a fresh draw, so the first call and later ones take the
    // same path.
    return SavedData::GetDouble(PERCENTAGE_KEY);
}

void VexaPulseWrapper::SetUserEventsPercentage(double value) {
    // NaN is handled apart because clamp would let it through.
    s_userEventsPercentage = std::isnan(value) ? 0 : float(std::clamp(value, 0.0, 1.0));
    SavedData::SetDouble(PERCENTAGE_KEY, s_userEventsPercentage);
}

int VexaPulseWrapper::GetVersionCode(std::string_view version) {
    const std::vector<std::string> parts = Split(version, '.');
    const std::optional<int> major = ParseNumber<int>(parts.front());
    // An empty optional compares as less than any number, so text that does not parse falls
    // through to the next line.
    if (major > LARGEST_MAJOR_VERSION) return *major;
    if (!major || parts.size() != VERSION_PARTS) return 0;
    // The last two parts are padded to three digits, so that later versions give greater numbers:
    // "2.9.0" gives 2009000 and "2.10.45" gives 2010045.
    return ParseNumber<int>(fmt::format("{}{:0>3}{:0>3}", *major, parts[1], parts[2])).value_or(0);
}

}  // namespace ombrelo
