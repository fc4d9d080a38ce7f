#include "app/Game.h"

#include <filesystem>

#include "app/Hooks.h"
#include "app/Settings.h"
#include "content/map/MapScene.h"
#include "platform/base/Log.h"
#include "platform/base/Screen.h"

namespace app {

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// The same in a build folder and in an install.
std::string FindAssets() {
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/boughstead";
    if (std::error_code error; !fs::is_directory(folder / "art", error)) {
        throw StartError(fmt::format("the game's assets are missing from {}", folder.string()));
    }
    return folder;
}

}  // namespace

Game::Game(const GameOptions& options) {
    Log::SetVerbose(options.verbose);
    Screen::Resize(options.width, options.height);
    if (!options.settingsFile.empty()) ApplySettingsFile(options.settingsFile);
    Application::assetFolder = FindAssets();
    m_dataFolder.emplace(options.dataFolder.empty() ? DataFolder::DefaultPath("boughstead") : options.dataFolder);
}

void Game::Start(Host& host) const {
    host.Start(Hooks(), content::MapScene().buildIndex);
}

}  // namespace app
