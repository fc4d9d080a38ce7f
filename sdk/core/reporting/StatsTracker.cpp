/*
 * Completes a tracking URL with the identity of the app, logs it and requests it without waiting
 * for the answer.
 */
#include "sdk/core/reporting/StatsTracker.h"

#include "platform/base/Application.h"
#include "platform/base/Strings.h"
#include "platform/net/WebRequest.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/reporting/SDKDebug.h"
#include "sdk/core/util/SystemUtils.h"

namespace ombrelo {

using namespace engine;

void StatsTracker::CallUrl(std::string url) {
    if (!AppConfig::settings || !AppConfig::settings->ad_tracker_enabled) return;

    const NamedValues identity{{"&platform=", AppConfig::platform_name},
                               {"&bundle_id=", SystemUtils::GetBundleID()},
                               {"&app_version=", Application::version}};
    for (const auto& [parameter, value] : identity) {
        // Each name begins with "&", so the URL must already have a query: "?id=7" becomes
        // "?id=7&platform=" and the value. A parameter that the caller has put in is kept.
        if (!Contains(url, parameter)) url += parameter + value;
    }

    const WebRequest request = WebRequest::Get(url);
    SDKDebug::Log(SDKDebug::ServiceName::StatsTracker, fmt::format("StatsTracker CallUrl (url: {})", url));
    // The answer may come after this method has returned, so the callback holds its own copy of
    // the URL.
    request.Completion().Then([url](const WebResponse& response) {
        if (!response.Succeeded()) Log::Info("Error while requesting url: {} with error: {}", url, response.error);
    });
}

}  // namespace ombrelo
