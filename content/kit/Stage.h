/// What every scene of the game begins with: a camera, a canvas before it, and the music.
#pragma once

#include "content/kit/Palette.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Elements.h"

namespace content {

/// From here a unit is 83 pixels of a 720 pixel window, and both storeys of a new house are in view.
constexpr Vec3 CAMERA_START{0, 2.4f, -7.5f};

Camera& AddCamera(Scene& scene, Vec3 position = CAMERA_START);

struct Hud {
    /// For what covers the whole screen, such as a popup.
    Canvas& canvas;

    /// For the controls.
    RectTransform& safeArea;
};

/// It stands as far before the camera as the house does at the start, so pickups can fly to its elements.
Hud AddHud(Scene& scene);

void AddMusic(Scene& scene);

/// Names a folder of sheets that the house does not show: their textures are freed when the scene goes.
void AddOwnArt(Scene& scene, std::string folder);

}  // namespace content
