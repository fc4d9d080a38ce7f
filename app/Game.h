/// The whole game, ready to be started on any host.
#pragma once

#include "app/CommandLine.h"
#include "platform/host/Host.h"

namespace app {

/// Make it before the host, so that the data folder stays ours until the last file is written.
class Game {
public:
    /// Reads the settings, finds the assets and takes the data folder. Throws `StartError`.
    explicit Game(const GameOptions& options);

    /// Runs the start hooks and wakes the first scene.
    void Start(engine::Host& host) const;
};

}  // namespace app
