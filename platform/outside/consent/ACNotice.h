/// The outside SDK that asks for consent to collect data: just the calls that we make.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// One of the two is called for each notice that is made, on the Java side's thread.
class ISDKCallbackListener {
public:
    virtual void onReadyOnSuccess() = 0;
    virtual void onReadyOnError(const std::string& error) = 0;

protected:
    ~ISDKCallbackListener() = default;
};

/// Made on the main thread, and then used from any.
class ACNotice {
public:
    using Factory =
        std::function<std::shared_ptr<ACNotice>(const std::string& appKey, bool forceApplyGDPR, bool forceATT)>;

    /// The stand-in's, until a port installs the real one.
    static Factory create;

    /// Before a notice is made; the listener lives as long as the process.
    static void SetNoticeCallback(ISDKCallbackListener& listener) { s_listener = &listener; }

    virtual ~ACNotice() = default;

    /// Asks, unless consent has been given.
    virtual void showNotice() = 0;
    virtual void showSettings() = 0;
    virtual bool consentGiven() const = 0;

protected:
    static inline ISDKCallbackListener* s_listener = nullptr;
};

}  // namespace engine
