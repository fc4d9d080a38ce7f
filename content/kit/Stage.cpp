#include "content/kit/Stage.h"

#include "game/screens/scenery/BackgroundMusic.h"
#include "game/shell/RectSafeAreaHelper.h"

namespace content {

namespace {

class OwnArt : public Component {
public:
    explicit OwnArt(std::string folder) : m_folder(std::move(folder)) {}

private:
    void OnDestroy() override { Sheets::Release(m_folder); }

    std::string m_folder;
};

}  // namespace

Camera& AddCamera(Scene& scene, Vec3 position) {
    auto& camera = scene.Add("MainCamera", position).Add<Camera>();
    camera.background = palette::SKY;
    return camera;
}

Hud AddHud(Scene& scene) {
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
