/// Places the camera for the dress-up scene.
#pragma once

#include "game/shell/Engine.h"
#include "platform/render/Camera.h"

namespace game {

class DressupScene : public Component {
public:
    static constexpr Vec3 CAM_OFFSET{0.5f, 3.32f, 31.1f};

    Ref<Camera> mainCam;
    /// From this object to the camera, in the world. It becomes `CAM_OFFSET` at the start.
    Vec3 camOffset{};
    float camFov = 60;

    /// The camera also takes this object's rotation.
    void ActivateDressup() {
        mainCam->GetObject().SetPosition(GetObject().Position() + camOffset);
        mainCam->GetObject().SetRotation(GetObject().Rotation());
        mainCam->fieldOfView = camFov;
    }

private:
    void OnStart() override { camOffset = CAM_OFFSET; }
};

}  // namespace game
