/*
 * Adds this run's counters from `AdServices` to the totals saved by earlier runs, and sends the
 * sums to Firebase as play time passes each mark. `Update` retries `Init` until the saved data is
 * ready, then handles at most one mark per call and saves the record after each event. With no
 * readable record, and outside the first run, there is no data, so nothing is sent or saved.
 */
#include "sdk/ads/AdsPerMinuteTracker.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/outside/firebase/Firebase.h"
#include "sdk/ads/AdServices.h"
#include "sdk/core/storage/SavedData.h"

namespace ombrelo {

using engine::Log;

namespace {

// Must ascend: `Update` takes the first mark that is due, and sending a higher one first would
// make it pass over the lower ones.
constexpr int MINUTES_TO_TRACK[] = {30, 60, 120, 300};
constexpr std::size_t FIELD_COUNT = 5;

}  // namespace

// The stored total isn't raised during a run, so adding the process-wide counters on each call, as
// the two methods below do too, counts no ad twice.
int AdsPerMinuteTrackerData::CurrentIntersitials() const {
    return totalInterstitials + AdServices::interstitials_shown + AdServices::interstitial_videos_shown;
}

int AdsPerMinuteTrackerData::CurrentRewarded() const {
    return totalRewarded + AdServices::rewarded_videos_shown;
}

int AdsPerMinuteTrackerData::CurrentPlayables() const {
    return totalPlayable + AdServices::playables_shown;
}

std::string AdsPerMinuteTrackerData::ToText() const {
    return fmt::format("{:d}|{}|{}|{}|{}", enabled, lastMinuteTracked, CurrentIntersitials(), CurrentRewarded(),
                       CurrentPlayables());
}

// Gives nothing if a field isn't a number or there are fewer than five, as in "1|60|3". Extra
// fields are ignored, and only 1 means enabled.
std::optional<AdsPerMinuteTrackerData> AdsPerMinuteTrackerData::FromText(std::string_view text) {
    std::vector<int> fields;
    for (const std::string& part : engine::Split(text, '|')) {
        const std::optional<int> field = engine::ParseNumber<int>(part);
        if (!field) return std::nullopt;
        fields.push_back(*field);
    }
    if (fields.size() < FIELD_COUNT) return std::nullopt;
    return AdsPerMinuteTrackerData{fields[0] == 1, fields[1], fields[2], fields[3], fields[4]};
}

void AdsPerMinuteTracker::Init() {
    if (!SavedData::initialized || s_initialized) return;
    s_initialized = true;
    if (SavedData::first_run) {
        Log::Info("User first run, AdsPerMinuteTracker will be enabled.");
        s_data = {.enabled = true};
    } else if (const std::string saved = SavedData::GetJSON(ADS_OVER_TIME_SAVEDATA_KEY); !saved.empty()) {
        s_data = AdsPerMinuteTrackerData::FromText(saved);
        if (!s_data) Log::Warning("AdsPerMinuteTracker: The saved record is malformed, so the tracker stays off.");
    }
}

void AdsPerMinuteTracker::Update() {
    if (!s_initialized) return Init();
    if (!IsEnabled()) return;
    for (const int minutes : MINUTES_TO_TRACK) {
        // At a play time of 3900, which makes 65 minutes, with nothing tracked yet, one call sends
        // 30 and the next sends 60; 120 has to wait.
        if (s_data->lastMinuteTracked < minutes && SavedData::total_play_time / 60 >= minutes) {
            return TrySendAdsWatchedEventUnique(minutes);
        }
    }
}

void AdsPerMinuteTracker::SaveData() {
    if (s_data) SavedData::SetJSON(ADS_OVER_TIME_SAVEDATA_KEY, s_data->ToText());
}

void AdsPerMinuteTracker::TrySendAdsWatchedEventUnique(int minutes) {
    if (!SavedData::initialized) return;
    engine::Firebase::instance->LogEvent(fmt::format("ads_in_{}_mins", minutes),
                                         {{"rewardedWatched", double(s_data->CurrentRewarded())},
                                          {"interstitialWatched", double(s_data->CurrentIntersitials())},
                                          {"playableWatched", double(s_data->CurrentPlayables())}});
    // Set before saving, so that a restart doesn't send the same mark again.
    s_data->lastMinuteTracked = minutes;
    SaveData();
}

}  // namespace ombrelo
