#include "content/map/MapScene.h"

#include "content/animals/Animals.h"
#include "content/house/House.h"
#include "content/kit/Buttons.h"
#include "content/map/Panels.h"
#include "content/rewards/Rewards.h"
#include "content/scenery/Backdrop.h"
#include "game/screens/panels/layout/BotLeftButtonGroup.h"
#include "game/shell/Config.h"
#include "game/shell/SceneButtons.h"
#include "sdk/analytics/fps/SceneFPSTracker.h"

namespace content {

namespace {

void AddSceneButtons(const Hud& hud) {
    RectTransform& row =
        AddRow(hud.safeArea, "SceneButtons", {anchor::BOTTOM_LEFT, {120, 66}, {218, 110}}, {.spacing = -2});
    row.GetObject().Add<BotLeftButtonGroup>();
    BindClick(RoundButton(row, "IntroButton", {.icon = "ui/hud/icon_house", .hue = Hue::Mint}),
              &IntroLoadBtn::LoadIntroScene);
    BindClick(RoundButton(row, "DressUpButton", {.icon = "ui/hud/icon_shirt", .hue = Hue::Plum}),
              &DressupLoadBtn::LoadDressupScene);
}

/// Components wake in this order: the house before the animals and the panels that use it.
void Build(Scene& scene) {
    // It opens alone, by whatever way it was reached, so the art that only the scenes before it show has no use now.
    for (const char* folder : {"logo", "intro"}) Sheets::Release(folder);

    Camera& camera = AddCamera(scene);
    AddMusic(scene);
    scene.Add("FrameRate").Add<ombrelo::SceneFPSTracker>();
    AddSky(scene, camera);
    AddLand(scene, Config::WorldRect().max.x);
    AddGreatTree(scene, Config::WorldRect().max.y);
    AddHouse(scene, camera);
    Object& animals = AddAnimals(scene);
    AddRewardsManager(scene);

    const Hud hud = AddHud(scene);
    AddSceneButtons(hud);
    AddHouseControls(hud);
    AddPanels(hud, animals);
    AddEconomy(hud);
    AddDebugControls(hud);
}

}  // namespace

SceneDef MapScene() {
    return {"3_Map", scene_index::MAP, Build,
            Sheets::WarmUps({"scenery", "house", "ui", "rewards", "furniture", "cast"})};
}

}  // namespace content
