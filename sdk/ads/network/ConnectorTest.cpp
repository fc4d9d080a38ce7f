/*
 * Answers the questions a connector's self-test asks: whether its parts are in the build, whether
 * the configuration holds its keys, and whether a unit is bound to a ready service. The service id
 * given to the constructor ties these together; only the class check works without it.
 */
#include "sdk/ads/network/ConnectorTest.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "sdk/ads/AdService.h"
#include "sdk/ads/AdServices.h"
#include "sdk/core/config/AppConfig.h"

namespace ombrelo {

ConnectorTest::ConnectorTest(std::string title, int serviceId) : m_serviceId(serviceId) {
    name = std::move(title);
}

IntegrationTest::Result ConnectorTest::CheckIfPackagesInitialised() {
    return SucceededIf(std::ranges::any_of(AdServices::unique_ads, [this](const AdData* ad) {
        // Only STATE_ENABLED passes, so a connector that is in the middle of showing an ad does
        // not count at that moment.
        const AdService* service = ad->ad_service;
        return service && service->service_id == m_serviceId && service->state == AdService::STATE_ENABLED;
    }));
}

bool ConnectorTest::HasConnector() const {
    return std::ranges::count(AdServices::unintialized_ad_services, m_serviceId, &AdService::service_id) > 0;
}

IntegrationTest::Result ConnectorTest::CheckClasses(std::initializer_list<NeededClass> classes) {
    const auto missing = std::ranges::find(classes, false, &NeededClass::present);
    if (missing != classes.end()) engine::Log::Info(missing->name);
    return SucceededIf(missing == classes.end());
}

IntegrationTest::Result ConnectorTest::CheckKeys(const Keys& needed, const Keys& shown) {
    for (const AppConfigAdNetwork& network : AppConfig::ad_networks) {
        const auto isSet = [&network](auto key) { return !(network.settings.*key).empty(); };
        // A matching id without any needed key does not end the search, so a later entry of the
        // same network can still succeed.
        if (network.ad_network_id != m_serviceId || std::ranges::none_of(needed, isSet)) continue;
        for (const auto key : shown) {
            if (isSet(key)) network_ids.push_back(network.settings.*key);
        }
        return Result::Succeeded;
    }
    return Result::Failed;
}

}  // namespace ombrelo
