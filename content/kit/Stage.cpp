/*
 * Adds to a scene the parts that its builders share: a camera, a canvas with a safe area inside
 * it, music and a folder of sheets to own.
 */
#include "content/kit/Stage.h"

#include "game/screens/scenery/BackgroundMusic.h"
#include "game/shell/RectSafeAreaHelper.h"
#include "platform/render/OwnArt.h"

namespace content {

Camera& AddCamera(Scene& scene, Vec3 position) {
    auto& camera = scene.Add("MainCamera", position).Add<Camera>();
    camera.background = palette::SKY;
    return camera;
}

Hud AddHud(Scene& scene) {
    // The z of the start is negative and a distance is positive, so the plane stands 7.5 before
    // the camera.
    Canvas& canvas = AddCanvas(scene.Add("UI"), {.mode = CanvasMode::Camera, .planeDistance = -CAMERA_START.z});
    RectTransform& safeArea = AddRect(canvas, "SafeArea");
    canvas.GetObject().Add<RectSafeAreaHelper>().safeAreaTransform = safeArea;
    return {canvas, safeArea};
}

void AddMusic(Scene& scene) {
    Object& music = scene.Add("BackgroundMusic");
    music.Add<BackgroundMusic>();
    music.Add<AudioSource>().clip = AudioClip::Load("Sounds/Music/Theme");
}

void AddOwnArt(Scene& scene, std::string folder) {
    scene.Add("OwnArt").Add<OwnArt>(std::move(folder));
}

}  // namespace content
