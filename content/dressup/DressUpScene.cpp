#include "content/dressup/DressUpScene.h"

#include "content/dressup/Ring.h"
#include "content/dressup/Theatre.h"
#include "content/dressup/Wardrobe.h"
#include "content/economy/Counters.h"
#include "content/kit/Buttons.h"
#include "content/kit/Props.h"
#include "content/kit/Stage.h"
#include "content/popups/Popups.h"
#include "game/shell/SceneButtons.h"

namespace content {

namespace {

constexpr const char* ART = "dressup";
constexpr Vec2 ARROW_POSITION{440, 232};  // the right one, from the bottom middle

/// An arrow beside the turntable, which shows that it turns and brings in the animal from its own side.
void AddArrow(UiNode safeArea, Carousel& carousel, bool right) {
    const float side = right ? 1 : -1;
    Button& button = RoundButton(safeArea, right ? "NextButton" : "PreviousButton",
                                 {anchor::BOTTOM, ARROW_POSITION * Vec2(side, 1),
                                  right ? "ui/hud/icon_arrow_right" : "ui/hud/icon_arrow_left", Hue::Gold, 104});
    button.OnClick.Subscribe(&carousel, right ? &Carousel::RightClicked : &Carousel::LeftClicked);
    button.GetObject().FindChild("Icon")->Add<Sway>(SwayDef{.seconds = 1.4f, .offset = {3, 0}});
}

void AddPurse(const Hud& hud) {
    AddConfirmSpendPopup<UIConfirmSpendDiamondsPopupDressup>(hud.canvas);
    AddDiamondsBar(hud.safeArea, AddGetDiamondsPopup(hud.canvas));

    // Without ads no popup opens, and only this tells why the animal stays locked.
    auto& bar = hud.safeArea.GetObject().FindChild("DiamondsBar")->Require<Animator>();
    CarouselDiamondLock::OnNotEnoughDiamonds.Subscribe(&bar, [&bar] { bar.SetTrigger("NotEnough"); });
}

void Build(Scene& scene) {
    AddOwnArt(scene, ART);
    AddTheatreCamera(scene);
    Carousel& carousel = AddRing(scene);
    AddTheatre(scene, carousel.GetObject());

    const Hud hud = AddHud(scene);
    AddWardrobe(hud.safeArea, carousel);
    AddArrow(hud.safeArea, carousel, false);
    AddArrow(hud.safeArea, carousel, true);
    BindClick(RoundButton(hud.safeArea, "MapButton", {anchor::BOTTOM_LEFT, {66, 66}, "ui/hud/icon_house"}),
              &MapLoadBtn::LoadMapScene);
    AddPurse(hud);
}

}  // namespace

SceneDef DressUpScene() {
    return {"4_DressUp", scene_index::DRESS_UP, Build, Sheets::WarmUps({ART})};
}

void RegisterDressUpTemplates() {
    RegisterCarouselLock();
    RegisterArticles();
}

}  // namespace content
