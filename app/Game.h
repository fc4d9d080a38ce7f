/// The whole game, ready to be started on any host.
#pragma once

#include <optional>

#include "app/CommandLine.h"
#include "platform/host/Host.h"
#include "platform/storage/DataFolder.h"

namespace app {

/// Make it before the host, so that the data folder stays ours until the last file is written.
class Game {
public:
    /// Reads the settings, finds the assets and takes the data folder. Throws `StartError`.
    explicit Game(const GameOptions& options);

    /// Runs the start hooks and wakes the first scene.
    void Start(engine::Host& host) const;

private:
    std::optional<engine::DataFolder> m_dataFolder;
};

}  // namespace app
