/// The checks that the self-tests of the ad connectors share.
#pragma once

#include "sdk/core/config/AppConfigAds.h"
#include "sdk/core/selftest/IntegrationTest.h"

namespace ombrelo {

class ConnectorTest : public IntegrationTest {
public:
    /// One of the network's units is bound to a connector that is ready.
    Result CheckIfPackagesInitialised() override;

protected:
    using Keys = std::vector<std::string AppConfigAdNetworkSettings::*>;
    static inline const Keys FIRST_KEYS{&AppConfigAdNetworkSettings::key1, &AppConfigAdNetworkSettings::key1_no_comp};

    struct NeededClass {
        const char* name;
        bool present;
    };

    ConnectorTest(std::string title, int serviceId);

    /// A connector is part of the build if it has been offered to the facade.
    bool HasConnector() const;

    /// Logs the first that is missing.
    static Result CheckClasses(std::initializer_list<NeededClass> classes);

    /// Looks for the network with any of the `needed` keys, and shows those of `shown` that it has.
    Result CheckKeys(const Keys& needed, const Keys& shown);

private:
    int m_serviceId;
};

}  // namespace ombrelo
