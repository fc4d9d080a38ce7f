/// The SDK's own log and verbose switches, one for each service. The debug console shows both. Main thread only.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Event.h"
#include "platform/culture/DateTime.h"

namespace ombrelo {

struct SDKLog;

class SDKDebug {
public:
    /// The names are part of saved keys.
    enum class ServiceName {
        VexaAds = 0,
        Chartboost = 1,
        SuperAwesome = 2,
        Kidoz = 3,
        IronSourceMediation = 4,
        AdMobMediation = 5,
        StatsTracker = 6,
        HuaweiAds = 7,
        Subscription = 8,
        VexaTools = 9,
        StagioMediation = 11,
        IronSourceAnalytics = 12,
        DeepLinking = 13,
        GraviteMediation = 14,
        StagioAnalytics = 15,
        Mintegral = 16,
        OdeeoPlayOn = 17,
        Playwire = 18,
        VexaPulse = 19,
        Adverty = 20,
    };

    static constexpr std::size_t MAX_LOG_RECORDS = 2000;

    /// Newest first. The console takes from the back what it has shown.
    static std::deque<SDKLog> logQueue;
    static inline engine::Event<const SDKLog&> OnLog;

    /// Those that get a test-mode toggle in the console, in the order in which they registered.
    static inline std::vector<ServiceName> services;
    static inline engine::Event<ServiceName> OnServiceAdded;

    static void InitDebugService(ServiceName service_name);
    static void Log(ServiceName service_name, std::string message);
    static bool IsServiceInTestMode(ServiceName service_name);

    static std::string_view NameOf(ServiceName service_name);

    /// The saved int that is 1 while the service is in test mode.
    static std::string TestModeKey(ServiceName service_name);
};

struct SDKLog {
    SDKDebug::ServiceName service_name;
    std::string message;
    engine::DateTime date;
};

}  // namespace ombrelo
