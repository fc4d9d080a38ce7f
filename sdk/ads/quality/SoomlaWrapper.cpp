/*
 * Reacts to the configuration event by starting the ad-quality SDK, and then moves AppConfig from
 * loading to loaded. The SDK's success, its failure and a time-out all lead to that move; the
 * first to arrive makes it, and the others find the state changed and do nothing. Without an app
 * key the move is made at once and the SDK is left alone.
 */
#include "sdk/ads/quality/SoomlaWrapper.h"

#include "platform/base/MainThread.h"
#include "platform/base/Random.h"
#include "platform/outside/adquality/IronSourceAdQuality.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/privacy/PrivacySettings.h"
#include "sdk/core/storage/SavedData.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr char USER_ID_KEY[] = "soomla_uid";
constexpr int USER_ID_LENGTH = 10;
constexpr std::string_view USER_ID_CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr float TIMEOUT = 5;  // seconds

void SetAppConfigLoaded() {
    if (AppConfig::State() != AppConfig::STATE_LOADING) return;
    AppConfig::SetState(AppConfig::STATE_LOADED);
    AppConfig::initializing_app_config_data = false;
}

/// Called on a thread of the SDK's.
class SoomlaCallback final : public ISAdQualityInitCallback {
    // Posting keeps the SDK's thread from touching the AppConfig state directly.
    void adQualitySdkInitSuccess() override { MainThread::Post(SetAppConfigLoaded); }

    void adQualitySdkInitFailed(ISAdQualityInitError error, const std::string& message) override {
        Log::Warning("Ad Quality Sdk Init Failed: {}, error: {}", NameOf(error), message);
        MainThread::Post(SetAppConfigLoaded);
    }
};

}  // namespace

void SoomlaWrapper::Init() {
    AppConfig::OnConfigInitialized.SubscribeForever(OnAppConfigInitialized);
}

std::string SoomlaWrapper::RandomString(int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += Random::Pick(USER_ID_CHARACTERS);
    return text;
}

void SoomlaWrapper::OnAppConfigInitialized() {
    // The subscription is permanent, so the flag keeps a repeated event from starting the SDK
    // twice. Without a key it stays down, and a later event that brings one can still start it.
    if (s_initialized) return;
    const std::string appKey = AppConfig::settings ? AppConfig::settings->soomla_app_key : "";
    if (appKey.empty()) {
        Log::Info("SoomlaWrapper:Init Soomla app key is null or empty, app key: ");
        return AppConfig::SetState(AppConfig::STATE_LOADED);
    }

    // The id is made once and then reused from the saved data. Ten picks from 36 characters give
    // about 3.7 quadrillion possible ids.
    if (!SavedData::HasKey(USER_ID_KEY)) SavedData::SetString(USER_ID_KEY, RandomString(USER_ID_LENGTH));

    // The time-out comes first, so that the gate opens even if the SDK throws.
    s_initialized = true;
    Routines::Start(TimeOut());

    IronSourceAdQuality& sdk = *IronSourceAdQuality::instance;
    sdk.SetUserConsent(false);
    sdk.Initialize(appKey, {.userId = SavedData::GetString(USER_ID_KEY),
                            .userIdSet = true,
                            .logLevel = ISAdQualityLogLevel::INFO,
                            .coppa = !PrivacySettings::age_over_kids_protection_limit,
                            .adQualityInitCallback = std::make_shared<SoomlaCallback>()});
}

Routine SoomlaWrapper::TimeOut() {
    co_await RealSeconds(TIMEOUT);
    SetAppConfigLoaded();
}

}  // namespace ombrelo
