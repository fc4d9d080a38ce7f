/*
 * Checks that the club has its configuration, its scenes and its symbols, and lists its package
 * versions. The scene check collects the required scenes that are registered and leaves the
 * verdict to `CheckScenes`, which can also judge a list from elsewhere.
 */
#include "sdk/club/debug/SubscriptionSelfTest.h"

#include "platform/scene/Scenes.h"
#include "sdk/club/config/SubscriptionDataConfig.h"

namespace ombrelo {

using namespace engine;

OmbreloSubscriptionTest::OmbreloSubscriptionTest() {
    name = "Subscription";
    needed_scripting_symbols = {"GEN_SUBSCRIPTION"};
    // The club is always part of this build.
    scripting_define_symbols = {"GEN_SUBSCRIPTION"};
}

IntegrationTest::Result OmbreloSubscriptionTest::CheckIfConfigsWereLoaded() {
    return SucceededIf(SubscriptionDataConfig::isLoaded);
}

IntegrationTest::Result OmbreloSubscriptionTest::CheckIfPackagesWereAdded() {
    std::vector<std::string> registered;
    for (const char* scene : REQUIRED_SCENES) {
        if (Scenes::Definition(scene)) registered.emplace_back(scene);
    }
    return CheckScenes(registered);
}

IntegrationTest::Result OmbreloSubscriptionTest::CheckScenes(const std::vector<std::string>& sceneNames) {
    std::vector<std::string> missing(std::begin(REQUIRED_SCENES), std::end(REQUIRED_SCENES));
    // Strikes out what is present, so order, duplicates and unknown names make no difference.
    for (const std::string& scene : sceneNames) std::erase(missing, scene);
    return SucceededIf(missing.empty());
}

IntegrationTest::Result OmbreloSubscriptionTest::CheckIfScriptingSymbolsWereAdded() {
    // One missing symbol fails the test; an empty list of needed ones would pass.
    return SucceededIf(std::ranges::all_of(needed_scripting_symbols, [this](const std::string& symbol) {
        return std::ranges::count(scripting_define_symbols, symbol) > 0;
    }));
}

const std::vector<PackageVersion>& OmbreloSubscriptionPackageVersions::packageVersions() {
    // Built on the first call and kept, so the returned reference stays valid. The club must stay
    // first, because `GetPackageVersion` takes the front entry.
    static const std::vector<PackageVersion> versions{{"Ombrelo Subscription", "2.0.21", DateTime{2024, 1, 2}},
                                                      {"Google Play Services", "18.0.0"}};
    return versions;
}

}  // namespace ombrelo
