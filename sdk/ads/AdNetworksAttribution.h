/// Install attribution through the operating system, which Android does not have.
#pragma once

#include <string>
#include <vector>

namespace ombrelo {

struct AdNetwork {
    std::string name;
    std::vector<std::string> skadnetworks_ids;

    void Fields(auto& f) {
        f("name", name);
        f("skadnetworks_ids", skadnetworks_ids);
    }
};

struct Mediation {
    std::vector<AdNetwork> ad_networks;

    void Fields(auto& f) { f("ad_networks", ad_networks); }
};

struct Skadnetworks {
    Mediation ironsource_mediation;
    Mediation admob_mediation;
    Mediation stagio_mediation;

    void Fields(auto& f) {
        f("ironsource_mediation", ironsource_mediation);
        f("admob_mediation", admob_mediation);
        f("stagio_mediation", stagio_mediation);
    }
};

/// The list of the networks' attribution ids.
struct SkadNetworkData {
    Skadnetworks skadnetworks;

    void Fields(auto& f) { f("skadnetworks", skadnetworks); }
};

/// For a port to a platform that has it.
class AdNetworksAttribution {
public:
    static void Register() {}
    static void UpdateConversionValue(int /*conversion_value*/) {}
};

}  // namespace ombrelo
