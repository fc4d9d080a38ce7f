/*
 * Builds the panel that stands over the club screen while the configuration loads, and registers
 * that builder under the controller's template name. Build adds the controller first and then
 * hands it each part as it is made, so the controller needs no search by name. Registration has to
 * come before the first GetController call that makes the panel from the template.
 */
#include "sdk/club/navigation/LoadingPanelTemplate.h"

#include "platform/scene/Template.h"
#include "sdk/club/kit/Frames.h"
#include "sdk/club/navigation/SubscriptionLoadingController.h"

namespace ombrelo::club {

using namespace engine;

namespace {

constexpr int PANEL_ORDER = 190;  // over the club screen and under its popups
constexpr float PANEL_WIDTH = 560;
constexpr float APPEAR_SPEED = 5;
constexpr float ARROW_SPEED = 240;
constexpr float ARROW_SIZE = 88;

void Build(Object& root) {
    const Canvas& canvas = AddTurningCanvas(root, PANEL_ORDER);
    auto& panel = root.Add<SubscriptionLoadingController>();
    // These replace the controller's defaults: at 5 of its full size a second the card grows in
    // 0.2 seconds, and at 240 degrees the arrow turns once in 1.5.
    panel.panel_appear_speed = APPEAR_SPEED;
    panel.loading_arrow_rotation_speed = ARROW_SPEED;
    panel.overlay = AddImage(canvas, "Overlay", Stretch(), {.color = DIMMER});

    const RectTransform& card = AddCard(canvas, "LoadingCard", PANEL_WIDTH);
    panel.background = card.GetObject();
    panel.close_button = AddCloseButton(card);

    // Both views are children of the one card, and the controller's Enter shows at most one of
    // them.
    const RectTransform& loading = AddColumn(card, "LoadingView", Stretch(), Snug(20, {0, 24}));
    panel.loading_panel = loading.GetObject();
    panel.loading_arrow = AddIcon(loading, "turn", ARROW_SIZE, PLUM).GetObject();
    AddText(loading, "Text", "loading_panel_loading", HEADING);

    const RectTransform& retry = AddColumn(card, "RetryView", Stretch(), Stack(18));
    panel.retry_panel = retry.GetObject();
    AddEmblem(retry, "offline", CORAL, PALE_CORAL);
    AddText(retry, "Title", "loading_panel_retry_title", TITLE);
    AddText(retry, "Description", "loading_panel_retry_description");
    panel.retry_button = AddPillButton(retry, "RetryButton", {"loading_panel_retry_btn", "turn"});
}

}  // namespace

void RegisterLoadingPanel() {
    Template::Register(SubscriptionLoadingController::TEMPLATE, Build);
}

}  // namespace ombrelo::club
