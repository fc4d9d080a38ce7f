/// The outside SDK of the SuperAwesome ad network: just the calls that we make. It holds one ad for each placement.
#pragma once

#include <functional>
#include <memory>

namespace engine {

enum class SAEvent {
    adLoaded,
    adEmpty,
    adFailedToLoad,
    adAlreadyLoaded,
    adShown,
    adFailedToShow,
    adClicked,
    adEnded,
    adClosed,
};

/// The player of one kind of ad.
class SAPlayer {
public:
    /// Called on the main thread.
    using Callback = std::function<void(int placementId, SAEvent event)>;

    virtual ~SAPlayer() = default;

    virtual void setConfigurationProduction() = 0;
    virtual void disableTestMode() = 0;
    virtual void setOrientationLandscape() = 0;
    virtual void setCallback(Callback callback) = 0;

    virtual void load(int placementId) = 0;
    virtual bool hasAdAvailable(int placementId) = 0;
    virtual void play(int placementId) = 0;

    /// For videos only.
    virtual void enableCloseButtonWithWarning() = 0;
    virtual void disableCloseButton() = 0;
};

class AwesomeAds {
public:
    virtual ~AwesomeAds() = default;

    /// The stand-in, until a port installs the real one.
    static std::shared_ptr<AwesomeAds> instance;

    virtual void init(bool loggingEnabled) = 0;
    virtual SAPlayer& SAInterstitialAd() = 0;
    virtual SAPlayer& SAVideoAd() = 0;
};

}  // namespace engine
