#include "content/intro/IntroScene.h"

#include "content/intro/TitleScenery.h"
#include "content/intro/Tutorial.h"
#include "content/kit/Buttons.h"
#include "content/kit/Props.h"
#include "content/popups/Popups.h"
#include "content/scenery/Backdrop.h"
#include "game/shell/PrivacyPolicyBtn.h"
#include "game/shell/SceneButtons.h"
#include "game/world/intro/IntroButtons.h"
#include "sdk/club/navigation/StartPanel.h"
#include "sdk/core/club/StartScene.h"

namespace content {

namespace {

using ombrelo::PanelAdController;

constexpr float PLAY_SIZE = 224;
constexpr Anchors PLAY_PLACE{{0.5f, 0.37f}};

void AddPlayButton(UiNode menu, Animator& tutorial, PanelAdController& panelAd) {
    RectTransform& pulse = AddRect(AddRect(menu, "Play", {PLAY_PLACE}), "Pulse", {.size = Vec2(PLAY_SIZE)});
    pulse.GetObject().Add<Sway>(SwayDef{.seconds = 1.6f, .scale = 0.05f});
    GrowOnNarrowScreens(pulse);
    Button& button = AddButton(pulse, "PlayButton", Stretch(), {"intro/title/play"});
    button.GetObject().Add<Squash>();

    // A house that waits below is only uncovered: loading it anew would sweep the stars and gifts off its planks.
    if (GameManager::HasMap()) {
        BindClick(button, &MapLoadBtn::LoadMapScene);
        return;
    }
    IntroPlayButton& play = BindClick(button, &IntroPlayButton::PlayClick);
    play.m_animator = tutorial;
    play.panelController = panelAd;
}

/// The buttons for the grown-ups. They leave with the title when the tutorial begins.
void AddCorners(UiNode menu, IntroTutorialController& controller, UIResetTreePopup& resetPopup) {
    RectTransform& corners = AddRect(menu, "Corners");
    BindClick(RoundButton(corners, "PrivacyButton", {anchor::BOTTOM_LEFT, {66, 66}, "ui/hud/icon_shield", Hue::Blue}),
              &PrivacyPolicyBtn::Show);
    // The club's panel, whose button stands in the bottom right corner.
    AddRect(corners, "StartScene").GetObject().Add<ombrelo::StartSceneController>();

    Button& reset =
        RoundButton(corners, "ResetButton", {anchor::BOTTOM_LEFT, {174, 66}, "ui/hud/icon_reset", Hue::Coral});
    reset.OnClick.Subscribe(&resetPopup, &UIPopup::Show);
    reset.GetObject().SetActive(false);
    controller.resetButton = reset.GetObject();
}

void Build(Scene& scene) {
    Camera& camera = AddCamera(scene);
    AddMusic(scene);
    AddSky(scene, camera);
    AddLand(scene, 0);
    AddGreatTree(scene, 0);
    // Without a map the loading scene comes next, and shows the sign too.
    if (GameManager::HasMap()) AddOwnArt(scene, "intro");

    Object& root = scene.Add("Tutorial");
    const Hud hud = AddHud(scene);
    hud.canvas.GetObject().SetParent(&root, false);
    AddTitleSign(hud.canvas);
    IntroTutorialController& controller = AddTutorial(root, hud);

    // The ad comes in the top right corner, which the sign leaves free.
    auto& panelAd = scene.Add("PanelAd").Add<PanelAdController>();
    UIResetTreePopup& resetPopup = AddResetPopup(hud.canvas);
    resetPopup.panelController = panelAd;

    RectTransform& menu = AddRect(hud.safeArea, "Menu");
    AddPlayButton(menu, root.Require<Animator>(), panelAd);
    AddCorners(menu, controller, resetPopup);

    // Last, so that a search by name finds the tutorial's wheel button before this house's wheel.
    AddDistantHouse(scene);
}

}  // namespace

void DressClubButton() {
    ombrelo::club::dressStartButton = [](Button& button) { button.GetObject().Add<Squash>(); };
}

SceneDef IntroScene() {
    // Only what it shows: the house's other furniture and animals are the map's to warm up as it loads.
    std::vector<std::string> art{"intro", "scenery", "house", "ui", "rewards", "cast/shared", "cast/mossling"};
    std::ranges::copy(DistantHouseArt(), std::back_inserter(art));
    return {"1_Intro", scene_index::INTRO, Build, Sheets::WarmUps(art)};
}

}  // namespace content
