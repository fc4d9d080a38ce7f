/// A packed set of resources: a zip archive whose entries are named by their resource paths.
#pragma once

#include <optional>

#include "platform/archive/ZipArchive.h"
#include "platform/base/Future.h"

namespace engine {

class AssetBundle {
public:
    /// Null for a file that is missing or is no bundle.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    static Future<std::shared_ptr<AssetBundle>> LoadFromFileAsync(std::string path);

    explicit AssetBundle(ZipArchive archive) : m_archive(std::move(archive)) {}

    /// The resource's bytes; nothing if the bundle has none of that name.
    std::optional<std::string> LoadAsset(std::string_view name) const;

private:
    ZipArchive m_archive;
};

}  // namespace engine
