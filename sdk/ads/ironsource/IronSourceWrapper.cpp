/*
 * Connects the ad services to the IronSource SDK. SetData picks the app key, and Init hands over
 * the privacy flags and the user segment, starts the SDK and enables the service. Load and Show
 * only place requests with the SDK; what becomes of them arrives through the handlers that Init
 * subscribes, which update the units and end the shows.
 */
#include "sdk/ads/ironsource/IronSourceWrapper.h"

#include <fmt/core.h>

#include "platform/base/MainThread.h"
#include "sdk/ads/AdLocation.h"
#include "sdk/core/privacy/PrivacySettings.h"
#include "sdk/core/storage/SavedData.h"

namespace ombrelo {

using namespace engine;

namespace {

// The last session that still counts as early: session 3 does, session 4 does not.
constexpr int EARLY_SESSIONS = 3;

// A metadata key with the values it takes for a child and for a user over the age limit. The
// defaults suit a flag that simply marks a child, so a row may consist of its key alone.
struct PrivacyFlag {
    const char* key;
    const char* forAChild = "true";
    const char* overTheAge = "false";  // null: not set
    bool followsConsent = false;       // without it, a grown-up is treated like a child
};

// A row with the same value twice, like "do_not_sell", is sent alike for everybody.
constexpr PrivacyFlag PRIVACY_FLAGS[] = {
    {"do_not_sell", "true", "true"},
    {"is_child_directed"},
    {.key = "is_deviceid_optout", .followsConsent = true},
    {"AdMob_TFCD"},
    {"AdMob_TFUA"},
    {"AdMob_MaxContentRating", "MAX_AD_CONTENT_RATING_G", nullptr},
    {"Pangle_COPPA", "1", "0"},
    {IronSource::ENGINE_ADS_COPPA_KEY},
    {"Vungle_coppa"},
    {"InMobi_AgeRestricted"},
    {"META_Mixed_Audience"},
    {"DT_IsChild"},
    {"DT_COPPA"},
    {"Mintegral_COPPA"},
};

// LoadBanner fails for a size that has no pair here.
constexpr std::pair<AdPreferences::BannerSize, IronSource::BannerSize> BANNER_SIZES[] = {
    {AdPreferences::BannerSize::SMALL, IronSource::BannerSize::Standard},
    {AdPreferences::BannerSize::LARGE, IronSource::BannerSize::Large},
    {AdPreferences::BannerSize::SMART, IronSource::BannerSize::Smart},
};

bool IsFullScreen(const AdData& ad) {
    return ad.type == AdData::TYPE_INTERSTITIAL || ad.type == AdData::TYPE_VIDEO;
}

}  // namespace

void IronSourceWrapper::SetData(const AppConfigAdNetwork& data) {
    AdService::SetData(data);
    // Picked by the user's age from the two configured keys. Init does not start the SDK when the
    // result is empty.
    m_appKey = KeyForAge(data.settings.key1, data.settings.key1_no_comp);
}

void IronSourceWrapper::Init() {
    InitDebugService();
    if (m_appKey.empty()) return;

    IronSource& sdk = *IronSource::Agent;
    // The test flag, the privacy settings and the segment are all handed over before init, so that
    // the SDK starts with them in force.
    if (IsInTestMode()) sdk.setMetaData("is_test_suite", "enable");
    ApplyPrivacySettings();
    sdk.onSegmentReceived.Subscribe(this,
                                    [this](const std::string& name) { Note("user's segment is '" + name + "'"); });
    // The suite can open only once the SDK is initialised. Subscribing ahead of init makes sure
    // that the completion is not missed.
    if (IsInTestMode()) sdk.onInitializationCompleted.Subscribe(this, [] { IronSource::Agent->launchTestSuite(); });
    UpdateUserSegment();
    sdk.init(m_appKey);

    sdk.onAdEvent.Subscribe(this, &IronSourceWrapper::OnAdEvent);
    // The listener may be called off the main thread, so the work is posted there. The record is
    // captured by value, since the reference need not outlive the callback.
    sdk.setImpressionListener(
        [this](const IronSourceImpressionData& record) { MainThread::Post([this, record] { OnImpression(record); }); });
    sdk.validateIntegration();
    Note("The mediation SDK has been initialised");
    // Set without waiting for the SDK to report that its initialisation has completed.
    state = STATE_ENABLED;
}

void IronSourceWrapper::ApplyPrivacySettings() {
    const bool overTheAge = PrivacySettings::age_over_kids_protection_limit;
    // A recorded consent counts only above the age limit; for a child it is sent as false.
    const bool consent = overTheAge && PrivacySettings::consent_to_collect_data;
    IronSource::Agent->setConsent(consent);
    for (const PrivacyFlag& flag : PRIVACY_FLAGS) {
        // For a grown-up without consent, "is_deviceid_optout" gets "true", the child's value,
        // while "is_child_directed" gets "false".
        const char* value = (flag.followsConsent ? consent : overTheAge) ? flag.overTheAge : flag.forAChild;
        // A null value leaves the key unset, as with the content rating for a grown-up.
        if (value) IronSource::Agent->setMetaData(flag.key, value);
    }
}

void IronSourceWrapper::UpdateUserSegment() {
    IronSource::Agent->setSegment({std::int64_t(SavedData::first_launch_timestamp),
                                   {{"newUser", SavedData::first_run ? "1" : "0"},
                                    {"under3SessionsUser", SavedData::session_num <= EARLY_SESSIONS ? "1" : "0"}}});
}

bool IronSourceWrapper::IsReady(std::string_view type) {
    IronSource& sdk = *IronSource::Agent;
    // Every type but video is answered as an interstitial, so Load and Show rule out the others
    // beforehand.
    return type == AdData::TYPE_VIDEO ? sdk.isRewardedVideoAvailable() : sdk.isInterstitialReady();
}

bool IronSourceWrapper::Load(AdData& ad, const std::optional<AdPreferences>& preferences) {
    // A banner without preferences is not taken here and fails at the next check.
    if (ad.type == AdData::TYPE_BANNER && preferences) return LoadBanner(ad, *preferences);
    if (!IsFullScreen(ad)) {
        ad.SetFailedToLoad();
        return false;
    }
    // The SDK may already hold an ad of this type. The unit is then loaded at once, with no
    // request made.
    if (IsReady(ad.type)) {
        ad.SetLoaded();
        return true;
    }
    Note(fmt::format("Load {} ad", ad.type));
    ad.type == AdData::TYPE_VIDEO ? IronSource::Agent->loadRewardedVideo() : IronSource::Agent->loadInterstitial();
    StartLoading(ad);
    return true;
}

bool IronSourceWrapper::LoadBanner(AdData& ad, const AdPreferences& preferences) {
    Note("Load banner ad");
    const bool top = preferences.banner_position == AdPreferences::BannerPosition::TOP;
    for (const auto& [ours, theirs] : BANNER_SIZES) {
        if (ours != preferences.banner_size) continue;
        IronSource::Agent->loadBanner(theirs,
                                      top ? IronSource::BannerPosition::Top : IronSource::BannerPosition::Bottom);
        // Keeps the banner out of sight once it has loaded, until Show displays it.
        IronSource::Agent->hideBanner();
        ad.SetStartedLoading();
        return true;
    }
    ad.SetFailedToLoad();
    return false;
}

bool IronSourceWrapper::Show(AdData& ad) {
    IronSource& sdk = *IronSource::Agent;
    // A banner leaves the service's state alone; only the full-screen types switch it to showing.
    if (ad.type == AdData::TYPE_BANNER) {
        Note("Show banner ad");
        sdk.displayBanner();
        return true;
    }
    if (!IsFullScreen(ad)) return false;
    // The SDK has the last word: a unit whose ad is no longer ready is emptied and the show
    // refused.
    if (!IsReady(ad.type)) {
        ad.SetEmpty();
        return false;
    }

    // Reset ahead of the SDK call, so that a record arriving from then on counts for this show.
    m_impressionRecorded = false;
    m_lastShownAdType = ad.type;
    Note(fmt::format("Show {} ad", ad.type));
    // The keyword serves as the placement name, so a full-screen unit must have its ad_location by
    // now.
    const std::string& placement = ad.ad_location->keyword.keyword;
    ad.type == AdData::TYPE_VIDEO ? sdk.showRewardedVideo(placement) : sdk.showInterstitial(placement);
    state = STATE_SHOWING_AD;
    return true;
}

void IronSourceWrapper::OnApplicationPause(bool paused) {
    IronSource::Agent->notifyPause(paused);
}

void IronSourceWrapper::HideBannerAd() {
    Note("Hide banner ad");
    IronSource::Agent->hideBanner();
}

}  // namespace ombrelo
