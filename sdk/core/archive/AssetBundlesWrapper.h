/// Loads the asset bundles that ship with the application, from the subfolder for its platform. Each load gives null
/// for a bundle that is missing or damaged.
#pragma once

#include "platform/archive/AssetBundle.h"
#include "platform/scene/Routine.h"

namespace ombrelo {

class AssetBundlesWrapper {
public:
    using Bundle = std::shared_ptr<engine::AssetBundle>;

    static Bundle LoadAssetBundleSync(const std::string& name);
    static engine::Async<Bundle> LoadAssetBundle(std::string name);

    static Bundle GetAssetBundleSync(const std::string& folder, const std::string& name);
    static engine::Async<Bundle> GetAssetBundle(std::string folder, std::string name);
};

}  // namespace ombrelo
