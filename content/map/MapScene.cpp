#include "content/map/MapScene.h"

#include "content/animals/Animals.h"
#include "content/house/House.h"
#include "content/kit/Buttons.h"
#include "content/map/Panels.h"
#include "content/rewards/Rewards.h"
#include "content/scenery/Backdrop.h"
#include "game/shell/Config.h"
#include "game/shell/SceneButtons.h"
#include "sdk/root/Ombrelo.h"

namespace content {

namespace {

/// Components wake in this order: the house before the animals and the panels that use it.
void Build(Scene& scene) {
    ombrelo::Ombrelo::AddTo(scene);
    Camera& camera = AddCamera(scene);
    AddMusic(scene);
    AddSky(scene, camera);
    AddLand(scene, Config::WorldRect().max.x);
    AddGreatTree(scene, Config::WorldRect().max.y);
    AddHouse(scene, camera);
    Object& animals = AddAnimals(scene);
    AddRewardsManager(scene);

    const Hud hud = AddHud(scene);
    BindClick(RoundButton(hud.safeArea, "IntroButton", {anchor::BOTTOM_LEFT, {66, 66}, "ui/hud/icon_house", Hue::Mint}),
              &IntroLoadBtn::LoadIntroScene);
    BindClick(
        RoundButton(hud.safeArea, "DressUpButton", {anchor::BOTTOM_LEFT, {174, 66}, "ui/hud/icon_shirt", Hue::Plum}),
        &DressupLoadBtn::LoadDressupScene);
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
