/// An ad unit: one thing that a connector can load and show, being one network, one key and one kind.
#pragma once

#include <string>
#include <string_view>

namespace ombrelo {

class AdService;
struct AdLocation;

class AdData {
public:
    static constexpr int STATE_EMPTY = 0;
    static constexpr int STATE_LOADING = 1;
    static constexpr int STATE_LOADED = 2;

    static constexpr std::string_view TYPE_INTERSTITIAL = "interstitial";
    static constexpr std::string_view TYPE_INTERSTITIAL_VIDEO = "interstitial_video";
    static constexpr std::string_view TYPE_STATIC = "static";
    static constexpr std::string_view TYPE_VIDEO = "video";  // rewarded
    static constexpr std::string_view TYPE_BANNER = "banner";
    static constexpr std::string_view TYPE_MORE_APPS = "more_apps";
    static constexpr std::string_view TYPE_PANEL = "panel";
    static constexpr std::string_view TYPE_PLAYABLE = "playable";
    static constexpr std::string_view TYPE_IN_GAME = "in_game";

    static constexpr int DEFAULT_TIMEOUT_LENGHT = 3;  // seconds before the first retry
    static constexpr int UNLIMITED_ATTEMPTS = -1;

    int ad_network_id = 0;
    std::string key;
    std::string key_no_comp;  // for users above the kids-protection age
    std::string type;
    AdLocation* ad_location = nullptr;  // the one that it serves now
    AdService* ad_service = nullptr;

    int state = STATE_EMPTY;
    bool is_ad_cached = false;   // showable even while it is not loaded
    double preload_timeout = 0;  // seconds until a load counts as failed, or until the next one
    double load_start = 0;       // real time
    int load_time = 0;           // milliseconds
    int max_attempts = UNLIMITED_ATTEMPTS;
    int attempt = 0;  // failures since the last success; -1 right after one

    /// Interstitials and videos: the kinds that are counted together and that the no-fill service backs.
    static bool IsInterstitialOrVideo(std::string_view type);

    /// The wait after that many failures in a row: 0, 3, 6, 12, ... seconds.
    static int GetTimeoutLenght(int iteration);

    void SetStartedLoading();
    void SetLoaded();
    void SetEmpty();
    void SetFailedToLoad() { SetEmpty(); }
    void SetCached() { is_ad_cached = true; }

    void SetAdService(AdService& service);
    void SetMaxAttempts();
    void UpdateAdLocation(AdLocation& location) { ad_location = &location; }

    bool CanLoadAd() const { return max_attempts < 0 || attempt < max_attempts; }

    /// Loaded or cached, at a connector that is ready.
    bool CanShow() const;

private:
    void NoteLoadTime();
};

}  // namespace ombrelo
