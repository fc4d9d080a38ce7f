/// The birdsong of the great tree.
#pragma once

#include "game/shell/Config.h"
#include "game/shell/Sound.h"

namespace game {

class EnvironmentTree : public Component {
    void OnStart() override { GetObject().Require<AudioSource>().volume = Config::VOLUME; }
};

}  // namespace game
