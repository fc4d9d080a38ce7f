/// The outside SDK of IronSource, which mediates between other ad networks: just the calls that we make.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Event.h"

namespace engine {

enum class IronSourceEvent {
    InterstitialReady,
    InterstitialLoadFailed,
    InterstitialOpened,
    InterstitialShowSucceeded,
    InterstitialShowFailed,
    InterstitialClicked,
    InterstitialClosed,
    VideoReady,
    VideoAvailable,
    VideoUnavailable,
    VideoLoadFailed,
    VideoOpened,
    VideoRewarded,
    VideoClicked,
    VideoShowFailed,
    VideoClosed,
    BannerLoaded,
    BannerLoadFailed,
    BannerClicked,
    BannerScreenPresented,
    BannerScreenDismissed,
    BannerLeftApplication,
};

struct IronSourceError {
    int code = 0;
    std::string description;
};

struct IronSourceSegment {
    std::int64_t userCreationDate = 0;  // Unix time
    std::map<std::string, std::string> customs;
};

struct IronSourceImpressionData {
    std::string auctionId;
    std::string placement;
    std::string adNetwork;  // the mediated one that served the ad
    std::string instanceId;
    std::string instanceName;
    std::string adUnit;
    std::optional<double> revenue;

    void Fields(auto& f) {
        f("auctionId", auctionId);
        f("placement", placement);
        f("adNetwork", adNetwork);
        f("instanceId", instanceId);
        f("instanceName", instanceName);
        f("adUnit", adUnit);
        f("revenue", revenue);
    }
};

class IronSource {
public:
    enum class BannerSize { Standard, Large, Smart };
    enum class BannerPosition { Top, Bottom };

    /// The metadata that tells the engine maker's ad network that the user is a child.
    static constexpr const char* ENGINE_ADS_COPPA_KEY = "StagioAds_coppa";

    virtual ~IronSource() = default;

    /// The stand-in, until a port installs the real one.
    static std::shared_ptr<IronSource> Agent;

    /// These are raised on the main thread. The error is empty for what is no failure.
    Event<IronSourceEvent, const IronSourceError&> onAdEvent;
    Event<const std::string&> onSegmentReceived;
    Event<> onInitializationCompleted;

    /// Called on a thread of the SDK's.
    using ImpressionListener = std::function<void(const IronSourceImpressionData&)>;
    virtual void setImpressionListener(ImpressionListener listener) = 0;

    virtual void setMetaData(const std::string& key, const std::string& value) = 0;
    virtual void setConsent(bool consent) = 0;
    virtual void setSegment(const IronSourceSegment& segment) = 0;
    virtual void init(const std::string& appKey) = 0;
    virtual void validateIntegration() = 0;
    virtual void launchTestSuite() = 0;
    virtual void notifyPause(bool paused) = 0;

    virtual bool isInterstitialReady() = 0;
    virtual void loadInterstitial() = 0;
    virtual void showInterstitial(const std::string& placement) = 0;

    virtual bool isRewardedVideoAvailable() = 0;
    virtual void loadRewardedVideo() = 0;
    virtual void showRewardedVideo(const std::string& placement) = 0;

    virtual void loadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void displayBanner() = 0;
    virtual void hideBanner() = 0;
};

}  // namespace engine
