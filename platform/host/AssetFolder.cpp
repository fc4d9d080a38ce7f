/*
 * Finds the assets relative to the running executable: a program at /opt/game/bin/run looks two
 * levels up, in /opt/game/share, whatever the working directory is.
 */
#include "platform/host/AssetFolder.h"

#include <filesystem>

#include "platform/base/Application.h"

namespace engine {

std::string FindAssetFolder() {
    namespace fs = std::filesystem;
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/boughstead";
    if (std::error_code error; !fs::is_directory(folder / "art", error))
        throw StartError("the game's assets are missing from " + folder.string());
    return folder;
}

}  // namespace engine
