/*
 * Shows a mossling running in its wheel above a progress bar while the map loads. The fill carries
 * the component for the progress and the frame the one that loads, so the bar must be in the scene
 * for the map to come.
 */
#include "content/intro/IntroScene.h"
#include "content/intro/TitleScenery.h"
#include "content/scenery/Backdrop.h"
#include "game/world/intro/MapLoader.h"
#include "game/world/intro/TutorialPlatform.h"

namespace content {

namespace {

constexpr Vec3 CAMERA{0, -1.9f, CAMERA_START.z};  // low enough to see the meadow
constexpr Vec3 WHEEL{0, -4.55f, 0};
constexpr float FULL_SPEED_AT = 0.8f;  // seconds into the wheel's animation

// Wheel and runner stand at one place and play the same animation from the same moment. Change the
// options for both, or the feet fall out of step.
void AddRunner(Scene& scene) {
    const PlayOptions running{.loop = true, .startTime = FULL_SPEED_AT};
    AddWheel(scene.Add("Wheel", WHEEL)).Play(TutorialPlatform::WHEEL_ANIMATION, running);
    AddMossling(scene.Add("Runner", WHEEL)).Play(TutorialPlatform::WHEEL_ANIMATION, running);
}

void AddBar(UiNode safeArea) {
    Image& frame = AddImage(safeArea, "LoadingBar", {{{0.5f, 0.11f}}, {}, {560, 80}}, {"ui/panels/loading_frame"});
    Image& fill = AddImage(frame, "Fill", {}, {.sprite = "ui/panels/loading_fill", .fill = FillMethod::FromLeft});
    AddLabel(fill, "Percent", {}, "", {.size = 26, .outline = 3, .outlineColor = palette::CREAM});
    fill.GetObject().Add<MapProgressBar>();
    frame.GetObject().Add<MapLoader>();
}

void Build(Scene& scene) {
    Camera& camera = AddCamera(scene, CAMERA);
    AddMusic(scene);
    AddSky(scene, camera);
    AddLand(scene, 0);
    AddRunner(scene);
    const Hud hud = AddHud(scene);
    AddTitleSign(hud.canvas);
    AddBar(hud.safeArea);
    AddOwnArt(scene, "logo");
    AddOwnArt(scene, "intro");
}

}  // namespace

SceneDef LoadingScene() {
    // The empty list means that no art is warmed up ahead for this scene.
    return {"2_Loading", scene_index::LOADING, Build, {}};
}

}  // namespace content
