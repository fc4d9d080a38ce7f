/*
 * Stores first and raises the event afterwards, for log records as for registered services, so a
 * listener finds the new item already in the shared list. The test-mode switch is read from the
 * saved data at each call, under a key made from NameOf.
 */
#include "sdk/core/reporting/SDKDebug.h"

#include <fmt/core.h>

#include "sdk/core/storage/SavedData.h"

namespace ombrelo {

// Defined here since SDKLog is still incomplete where the header declares the queue.
std::deque<SDKLog> SDKDebug::logQueue;

void SDKDebug::InitDebugService(ServiceName service_name) {
    // Call this once for a service, as a repeat would list it again.
    services.push_back(service_name);
    OnServiceAdded.Raise(service_name);
}

void SDKDebug::Log(ServiceName service_name, std::string message) {
    const SDKLog record{service_name, std::move(message), engine::DateTime::Now()};
    logQueue.push_front(record);
    // The 2001st record drops the oldest. Listeners get the local record, so taking entries from
    // the queue does not touch it.
    if (logQueue.size() > MAX_LOG_RECORDS) logQueue.pop_back();
    OnLog.Raise(record);
}

bool SDKDebug::IsServiceInTestMode(ServiceName service_name) {
    return SavedData::GetInt(TestModeKey(service_name)) == 1;
}

std::string SDKDebug::TestModeKey(ServiceName service_name) {
    // Kidoz gives "SDKDebugging_Kidoz_enabled". Renaming a service in NameOf changes its key, and
    // a switch saved under the old one is no longer found.
    return fmt::format("SDKDebugging_{}_enabled", NameOf(service_name));
}

std::string_view SDKDebug::NameOf(ServiceName service_name) {
    switch (service_name) {
        case ServiceName::VexaAds: return "VexaAds";
        case ServiceName::Chartboost: return "Chartboost";
        case ServiceName::SuperAwesome: return "SuperAwesome";
        case ServiceName::Kidoz: return "Kidoz";
        case ServiceName::IronSourceMediation: return "IronSourceMediation";
        case ServiceName::AdMobMediation: return "AdMobMediation";
        case ServiceName::StatsTracker: return "StatsTracker";
        case ServiceName::HuaweiAds: return "HuaweiAds";
        case ServiceName::Subscription: return "Subscription";
        case ServiceName::VexaTools: return "VexaTools";
        case ServiceName::StagioMediation: return "StagioMediation";
        case ServiceName::IronSourceAnalytics: return "IronSourceAnalytics";
        case ServiceName::DeepLinking: return "DeepLinking";
        case ServiceName::GraviteMediation: return "GraviteMediation";
        case ServiceName::StagioAnalytics: return "StagioAnalytics";
        case ServiceName::Mintegral: return "Mintegral";
        case ServiceName::OdeeoPlayOn: return "OdeeoPlayOn";
        case ServiceName::Playwire: return "Playwire";
        case ServiceName::VexaPulse: return "VexaPulse";
        case ServiceName::Adverty: return "Adverty";
    }
    // Reached only by a value without an enumerator, such as 10.
    return {};
}

}  // namespace ombrelo
