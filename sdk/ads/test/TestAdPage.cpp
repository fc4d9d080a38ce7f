/*
 * Builds the two objects that stand for ads in tests: a full page with a button for each outcome,
 * and a small panel in the corner. The page's labels for location and type start empty and are
 * handed out through TestAdsReferences. Its buttons go through TestAdsEvents to TestAdsController,
 * which closes the ad as completed or not.
 */
#include "sdk/ads/test/TestAdPage.h"

#include "platform/ui/Elements.h"
#include "sdk/ads/test/TestAdsController.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr int PAGE_ORDER = 32000;  // over the game and over the root's overlay
constexpr Color BACKDROP = Rgb(0x24384a);
constexpr Color CAPTION = Rgb(0x9db7cc);
constexpr Color COMPLETED = Rgb(0x35b795);
constexpr Color NOT_COMPLETED = Rgb(0xf2705b);
// With their centres at -170 and 170, two buttons of this width leave a gap of 40 between them.
constexpr Vec2 BUTTON_SIZE{300, 88};

constexpr Vec2 PANEL_SIZE{85, 110};
constexpr Vec2 PANEL_MARGIN{10, 10};
constexpr Color PANEL = Rgb(0xff0000);

Label& AddFact(Object& page, const std::string& caption, float y) {
    // The caption sits 44 above its value: for y = 60 it is at 104, for y = -60 at -16.
    AddLabel(page, caption + "Caption", {.position = {0, y + 44}}, caption, {.size = 24, .color = CAPTION});
    return AddLabel(page, caption, {.position = {0, y}}, "", {.size = 44, .color = WHITE, .richText = false});
}

Button& AddChoice(Object& page, std::string name, std::string caption, float x, Color color) {
    Button& button = AddButton(page, std::move(name), {.position = {x, -200}, .size = BUTTON_SIZE},
                               {.sprite = "ui/shapes/rounded", .color = color});
    AddLabel(button, "Caption", Stretch(), std::move(caption), {.color = WHITE});
    return button;
}

}  // namespace

void TestAdsEvents::CloseCompleted() {
    TestAdsController::instance->CloseAd(true);
}

void TestAdsEvents::CloseNotCompleted() {
    TestAdsController::instance->CloseAd(false);
}

void BuildTestAdPage(Object& page) {
    AddCanvas(page, {.order = PAGE_ORDER, .turnsWithScreen = true});
    AddImage(page, "Backdrop", Stretch(), {.color = BACKDROP});
    AddLabel(page, "Title", {.position = {0, 220}}, "Test ad", {.size = 72, .color = WHITE});

    auto& references = page.Add<TestAdsReferences>();
    references.textAdLocationName = AddFact(page, "Location", 60);
    references.textAdTypeName = AddFact(page, "Type", -60);

    // The handler is a component of the page itself, so it belongs to the same object as the
    // buttons that call it.
    auto* events = &page.Add<TestAdsEvents>();
    AddChoice(page, "CloseCompleted", "Completed", -170, COMPLETED)
        .OnClick.Subscribe(events, &TestAdsEvents::CloseCompleted);
    AddChoice(page, "CloseNotCompleted", "Not completed", 170, NOT_COMPLETED)
        .OnClick.Subscribe(events, &TestAdsEvents::CloseNotCompleted);
}

void BuildTestAdPanel(Object& panel) {
    // One below the page's order, so a full-screen test ad covers the panel.
    AddCanvas(panel, {.order = PAGE_ORDER - 1, .turnsWithScreen = true});
    // The offset is that of the centre: half of 85 by 110 plus the margin gives -52.5 and -65,
    // which leaves 10 free at the top and right edges.
    Image& patch =
        AddImage(panel, "Patch", {anchor::TOP_RIGHT, -PANEL_SIZE / 2.0f - PANEL_MARGIN, PANEL_SIZE}, {.color = PANEL});
    AddLabel(patch, "Caption", Stretch(), "Test panel", {.size = 22, .color = WHITE});
}

}  // namespace ombrelo
