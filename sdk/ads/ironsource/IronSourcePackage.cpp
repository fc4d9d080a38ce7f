/// The versions and the self-test of the IronSource connector.
#include "platform/base/Strings.h"
#include "sdk/ads/AdServices.h"
#include "sdk/ads/ironsource/IronSourceWrapper.h"
#include "sdk/ads/network/AdPackages.h"
#include "sdk/ads/network/ConnectorTest.h"
#include "sdk/core/versions/PackageVersions.h"

namespace ombrelo {

namespace {

using Settings = AppConfigAdNetworkSettings;

// A network served through the mediation. IronSourceTest declares the symbols of those with
// builtIn set, and a self-test entry that asks for another fails the symbol check.
struct MediatedNetwork {
    const char* name;
    bool builtIn;

    /// "ironsource_mediation_admob" in the list of self-tests asks for "GEN_IRONSOURCE_MEDIATION_ADMOB".
    std::string Argument() const { return std::string("ironsource_mediation_") + name; }
    std::string Symbol() const { return "GEN_" + engine::ToUpper(Argument()); }
};

// The four networks marked true are also the ones with an SDK and an adapter in the versions
// below, so a change to one list calls for a change to the other.
constexpr MediatedNetwork MEDIATED_NETWORKS[] = {{"admob", true},        {"stagio_ads", true}, {"vungle", true},
                                                 {"inmobi", true},       {"pangle", false},    {"facebook", false},
                                                 {"superawesome", false}};

// Lists the connector, the mediation SDK and, for each built-in network, its SDK followed by the
// adapter that ties it to the mediation.
class IronSourceMediationPackageVersions final : public IOnPackageVersionAdd {
    void OnPackageVersionAdd() override {
        PackageVersions::AddSDKVersion({
            {"Ombrelo IronSourceMediation", "2.0.15", engine::DateTime{2023, 12, 11}},
            {"IronSource SDK", "7.5.2"},
            {"AdMob SDK", "22.2.0"},
            {"IS AdMob Adapter", "4.3.39"},
            {"StagioAds SDK", "4.9.1"},
            {"IS StagioAds Adapter", "4.3.33"},
            {"Vungle SDK", "7.0.0"},
            {"IS Vungle Adapter", "4.3.22"},
            {"InMobi SDK", "10.5.9"},
            {"IS InMobi Adapter", "4.3.19"},
        });
    }
};

// The declared symbols are fixed at construction, while the needed ones are worked out from the
// integration data whenever the symbol check runs.
class IronSourceTest final : public ConnectorTest {
public:
    IronSourceTest() : ConnectorTest("Iron Source", AdService::SERVICE_IRONSOURCE) {
        for (const MediatedNetwork& network : MEDIATED_NETWORKS) {
            if (network.builtIn) scripting_define_symbols.push_back(network.Symbol());
        }
    }

    Result CheckIfPackagesWereAdded() override { return CheckClasses({{"Ombrelo.IronSourceWrapper", HasConnector()}}); }

    Result CheckIfScriptingSymbolsWereAdded() override {
        // Emptied first, so that a repeated check does not pile up symbols from the run before.
        needed_scripting_symbols.clear();
        bool allBuiltIn = true;
        for (const IntegrationTestData& entry : integration_data.data) {
            for (const MediatedNetwork& network : MEDIATED_NETWORKS) {
                // Skips entries that are switched off and those meant for something other than
                // this network.
                if (!entry.enabled || entry.argument != network.Argument()) continue;
                needed_scripting_symbols.push_back(network.Symbol());
                // The loop goes on after a network that is not built in, so the list of needed
                // symbols is complete even when the check fails. An enabled
                // "ironsource_mediation_pangle" adds its symbol and turns the result to failure.
                allBuiltIn = allBuiltIn && network.builtIn;
            }
        }
        // With no mediated network asked for, nothing has cleared the flag and the check succeeds.
        return SucceededIf(allBuiltIn);
    }

    Result CheckIfConfigsWereLoaded() override {
        return CheckKeys({&Settings::key1}, {&Settings::key1, &Settings::key2, &Settings::key3, &Settings::key1_no_comp,
                                             &Settings::key2_no_comp, &Settings::key3_no_comp});
    }
};

}  // namespace

// Hands the connector over to AdServices, which owns it from then on; the versions and the test
// are registered by type.
void RegisterIronSourcePackage() {
    AdServices::RegisterAdService(std::make_unique<IronSourceWrapper>());
    PackageVersions::Register<IronSourceMediationPackageVersions>();
    IntegrationTest::Register<IronSourceTest>("Ombrelo.IronSourceTest");
}

}  // namespace ombrelo
