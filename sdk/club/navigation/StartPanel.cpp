/*
 * Builds the round button that leads from a game's title into the club, and registers it under the
 * start scene controller's template name. The game's own dressing is applied before the join
 * behaviour is added.
 */
#include "sdk/club/navigation/StartPanel.h"

#include "platform/scene/Template.h"
#include "platform/ui/Elements.h"
#include "sdk/club/navigation/EntryButtons.h"
#include "sdk/core/club/StartScene.h"

namespace ombrelo::club {

using namespace engine;

namespace {

// As the game's other round buttons in the corners of its title.
constexpr float BUTTON_SIZE = 110;  // with its shadow
constexpr float ICON_SIZE = 72;
constexpr Vec2 CORNER_OFFSET{-66, 66};

void Build(Object& root) {
    RectTransform::On(root, Stretch());
    Button& button = AddButton(root, "SubscriptionButton", {anchor::BOTTOM_RIGHT, CORNER_OFFSET, Vec2(BUTTON_SIZE)},
                               {"ui/hud/button_plum"});
    // The icon takes no raycasts, so a press on it reaches the button.
    AddImage(button, "Icon", {.size = Vec2(ICON_SIZE)}, {.sprite = "ui/hud/icon_club", .raycastTarget = false});
    // Calling an empty std::function throws, so an unset hook is skipped.
    if (dressStartButton) dressStartButton(button);
    button.GetObject().Add<SubscriptionJoinButton>();
    button.GetObject().SetActive(false);
}

}  // namespace

void RegisterStartPanel() {
    Template::Register(StartSceneController::PANEL_TEMPLATE, Build);
}

}  // namespace ombrelo::club
