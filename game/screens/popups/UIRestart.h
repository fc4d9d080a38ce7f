/// A button for debugging that empties the house in place. Without `Config::DEBUG` it switches itself off.
#pragma once

#include "game/shell/Engine.h"

namespace game {

class UIRestart : public Component {
public:
    void ResetBoughstead();

private:
    void OnCreate() override;
};

}  // namespace game
