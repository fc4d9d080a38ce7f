/// What the studio's ads library reports.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace ombrelo {

enum class VexaAdFormat { Interstitial, InterstitialVideo, RewardedVideo, Playable, Panel };

struct VexaAdsEvent {
    enum eventId {
        INTERSTITIAL_LOADED,
        INTERSTITIAL_OPENED,
        INTERSTITIAL_CLICKED,
        INTERSTITIAL_CLOSED,
        INTERSTITIAL_NOFILL,
        INTERSTITIAL_ERROR,
        INTERSTITIAL_CACHED,
        INTERSTITIAL_VIDEO_LOADED,
        INTERSTITIAL_VIDEO_OPENED,
        INTERSTITIAL_VIDEO_CLOSED,
        INTERSTITIAL_VIDEO_COMPLETED,
        INTERSTITIAL_VIDEO_CLICKED,
        INTERSTITIAL_VIDEO_NOFILL,
        INTERSTITIAL_VIDEO_ERROR,
        INTERSTITIAL_VIDEO_CACHED,
        REWARDED_VIDEO_LOADED,
        REWARDED_VIDEO_OPENED,
        REWARDED_VIDEO_CLOSED,
        REWARDED_VIDEO_COMPLETED,
        REWARDED_VIDEO_CLICKED,
        REWARDED_VIDEO_NOFILL,
        REWARDED_VIDEO_ERROR,
        REWARDED_VIDEO_CACHED,
        PLAYABLE_LOADED,
        PLAYABLE_OPENED,
        PLAYABLE_CLOSED,
        PLAYABLE_COMPLETED,
        PLAYABLE_CLICKED,
        PLAYABLE_NOFILL,
        PLAYABLE_ERROR,
        PLAYABLE_CACHED,
        PANEL_LOADED,
        PANEL_SHOW,
        PANEL_CLICK,
        PANEL_NOFILL,
        PANEL_ERROR,
        PODUCTION_APP_ID_REQUEST,
        CONVERSION_MODEL_UPDATE,
        LOGGED_MESSAGE,
    };
    static constexpr std::size_t ID_COUNT = LOGGED_MESSAGE + 1;

    eventId id;
    std::string data;  // as the library sent it
};

struct VexaAdsReport {
    enum class Happening { Loaded, Opened, Closed, Completed, Clicked, NoFill, Error, Cached, Show, Click };

    VexaAdsEvent::eventId id;
    const char* method;  // the name by which the library sends it

    /// Only a report on an ad has these.
    std::optional<VexaAdFormat> format;
    Happening happening{};

    /// In the order of their ids, which is also that in which the library is told their names.
    static std::span<const VexaAdsReport, VexaAdsEvent::ID_COUNT> All();
};

}  // namespace ombrelo
