/// The outside SDK that watches the quality of other networks' ads: just the calls that we make.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class ISAdQualityLogLevel { NONE, ERROR, WARNING, INFO, DEBUG, VERBOSE };
enum class ISAdQualityDeviceIdType { NONE };
enum class ISAdQualityInitError { BAD_APP_KEY, ALREADY_STARTED };

std::string_view NameOf(ISAdQualityInitError error);

/// At most one of the two is called, on a thread of the SDK's.
class ISAdQualityInitCallback {
public:
    virtual ~ISAdQualityInitCallback() = default;
    virtual void adQualitySdkInitSuccess() = 0;
    virtual void adQualitySdkInitFailed(ISAdQualityInitError error, const std::string& message) = 0;
};

struct ISAdQualityConfig {
    std::string userId;
    bool userIdSet = false;
    bool testMode = false;
    ISAdQualityLogLevel logLevel = ISAdQualityLogLevel::NONE;
    ISAdQualityDeviceIdType deviceIdType = ISAdQualityDeviceIdType::NONE;
    std::optional<std::string> initializationSource;
    bool coppa = false;  // the user is a child
    std::shared_ptr<ISAdQualityInitCallback> adQualityInitCallback;
};

class IronSourceAdQuality {
public:
    virtual ~IronSourceAdQuality() = default;

    /// The stand-in, until a port installs the real one.
    static std::shared_ptr<IronSourceAdQuality> instance;

    virtual void SetUserConsent(bool consent) = 0;
    virtual void Initialize(const std::string& appKey, const ISAdQualityConfig& config) = 0;
};

}  // namespace engine
