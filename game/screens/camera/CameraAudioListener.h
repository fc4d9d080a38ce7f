/// Keeps the listener in the plane of the house, so that zooming out does not fade its sounds.
#pragma once

#include "game/shell/Engine.h"

namespace game {

/// On a child of the camera.
class CameraAudioListener : public Component {
private:
    void OnFrame() override { GetObject().SetPosition({Vec2(GetObject().Position()), 0}); }
};

}  // namespace game
