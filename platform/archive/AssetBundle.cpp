/*
 * Opens a zip archive as a set of named resources, at once or on a worker, and reads a resource in
 * full when it is asked for.
 */
#include "platform/archive/AssetBundle.h"

#include <algorithm>

#include "platform/base/Workers.h"

namespace engine {

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    try {
        return std::make_shared<AssetBundle>(ZipArchive::FromFile(path));
    } catch (const ZipError&) {
        // Other exceptions, such as for lack of memory, still pass.
        return nullptr;
    }
}

Future<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromFileAsync(std::string path) {
    return Workers::Shared().Run([path = std::move(path)] { return LoadFromFile(path); });
}

std::optional<std::string> AssetBundle::LoadAsset(std::string_view name) const {
    const auto entry = std::ranges::find(m_archive.Entries(), name, &ZipEntry::name);
    if (entry == m_archive.Entries().end()) return std::nullopt;
    return entry->Read();
}

}  // namespace engine
