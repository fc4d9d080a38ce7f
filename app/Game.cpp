/*
 * Puts the parsed options into effect, then gives the host the start hooks and the index of the
 * logo scene.
 */
#include "app/Game.h"

#include "app/Hooks.h"
#include "app/Settings.h"
#include "platform/base/Log.h"
#include "platform/base/Screen.h"
#include "platform/host/AssetFolder.h"
#include "sdk/core/logo/LogoScene.h"

namespace app {

using namespace engine;

Game::Game(const GameOptions& options) {
    Log::SetVerbose(options.verbose);
    Screen::Resize(options.width, options.height);
    if (!options.settingsFile.empty()) ApplySettingsFile(options.settingsFile);
    Application::assetFolder = FindAssetFolder();
    // Taken last, so that a refused settings file ends the start before the folder is touched.
    m_dataFolder.emplace(options.dataFolder.empty() ? DataFolder::DefaultPath("boughstead") : options.dataFolder);
}

void Game::Start(Host& host) const {
    host.Start(Hooks(), ombrelo::LOGO_BUILD_INDEX);
}

}  // namespace app
