/*
 * Wraps a network's own Load and Show in the steps they share: a state check before a load, a
 * reset before a show, and a catch for exceptions. It also keeps two pieces of state for the SDK
 * events that follow: the unit last loading for each ad type, and whether the ad on the screen
 * counts as watched. A show runs from ShowAd through MarkOpened to FinishShow, and a connector may
 * set `completed` in between.
 */
#include "sdk/ads/network/NetworkConnector.h"

#include "platform/base/Log.h"
#include "sdk/core/privacy/PrivacySettings.h"

namespace ombrelo {

template <class Call>
bool NetworkConnector::Attempt(std::string_view operation, Call call) const {
    try {
        return call();
    } catch (const std::exception& error) {
        // Only what derives from std::exception is turned into false; anything else that is thrown
        // passes through to the caller.
        engine::Log::Error("{} {} exception: {}", m_names.exceptionPrefix, operation, error.what());
        return false;
    }
}

bool NetworkConnector::LoadAd(AdData& ad, const std::optional<AdPreferences>& preferences) {
    // The units of a connector that found no key are bound to it all the same, but its SDK has not been started.
    if (state == STATE_DISABLED || ad.state != AdData::STATE_EMPTY) return false;
    return Attempt("LoadAd", [&] { return Load(ad, preferences); });
}

bool NetworkConnector::ShowAd(AdData& ad) {
    AdService::ShowAd(ad);
    // An ad that closes without having opened must not inherit the last one's reward.
    completed = false;
    return Attempt("ShowAd", [&] { return Show(ad); });
}

const std::string& NetworkConnector::KeyForAge(const std::string& underTheLimit, const std::string& overTheLimit) {
    return PrivacySettings::age_over_kids_protection_limit ? overTheLimit : underTheLimit;
}

void NetworkConnector::Note(std::string_view text) const {
    SDKDebug::Log(m_names.service, fmt::format("{}: {}", m_names.logPrefix, text));
}

void NetworkConnector::StartLoading(AdData& ad) {
    ad.SetStartedLoading();
    // There is one entry per type, so a second unit of that type replaces the first in later
    // reports. The pointer is not owned, and the unit must outlive it.
    m_lastAdData[ad.type] = &ad;
}

void NetworkConnector::ReportLoad(std::string_view type, const std::string& failureReason) const {
    if (const auto last = m_lastAdData.find(type); last != m_lastAdData.end())
        TrackAdLoaded(last->second, failureReason);
}

void NetworkConnector::Track(std::string_view event, std::string_view type,
                             const std::optional<ImpressionData>& impression) const {
    TrackEvent(event, location_showing, type, impression, true);
}

std::optional<ImpressionData> NetworkConnector::GetImpressionData(std::string_view type) const {
    return ImpressionAtRate(type, m_names.platform);
}

void NetworkConnector::MarkOpened(std::string_view type) {
    AdStarted();
    completed = type == AdData::TYPE_INTERSTITIAL;
}

void NetworkConnector::FinishShow(std::string_view type, const std::optional<ImpressionData>& impression) {
    AdCompleted(completed);
    Track(EVENT_FINISHED, type, impression);
}

}  // namespace ombrelo
