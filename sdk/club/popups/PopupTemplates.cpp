/*
 * Builds the object trees of four popup templates and registers each builder under the name that
 * its popup class looks up. A builder adds the popup's component and fills in the references that
 * its methods use later. The registration has to come before the first of these popups is opened.
 */
#include "sdk/club/popups/PopupTemplates.h"

#include "sdk/club/popups/LoadingPopup.h"
#include "sdk/club/popups/ToastSystem.h"
#include "sdk/club/popups/WarningHeaderPopup.h"

namespace ombrelo::club {

using namespace engine;

namespace {

constexpr Vec2 BANNER_SIZE{680, 120};
constexpr float BANNER_MARGIN = 14;  // below the edge that it comes from
constexpr float TOAST_START = 200;   // above the screen
constexpr float TOAST_LINE = 41;     // one line of its text
constexpr float TOAST_INSET = 24;    // between its text and its edges, above and below together

void BuildBlocker(Object& root) {
    Canvas& canvas = AddTurningCanvas(root);
    root.Add<BlockerPopup>().rootCanvas = canvas;
    AddTouchArea(canvas, "Blocker");
}

void BuildLoading(Object& root) {
    Canvas& canvas = AddTurningCanvas(root);
    auto& popup = root.Add<LoadingPopup>();
    popup.rootCanvas = canvas;
    // `AddTo` leaves the indicator inactive; `LoadingPopup::OnActivated` fades it in each time the
    // popup is switched on.
    popup.loadingIndicatorController = LoadingIndicatorController::AddTo(canvas, DIMMER);
}

void BuildBanner(Object& root) {
    Canvas& canvas = AddTurningCanvas(root);
    auto& banner = root.Add<WarningHeaderPopup>();
    banner.rootCanvas = canvas;
    // The banner only informs, so touches go through it to the screen below.
    banner.rootCanvasGroup = root.Add<CanvasGroup>(CanvasGroupDef{.blocksPointer = false});
    // The pivot is at the holder's top, so y = 120 puts its lower edge right on the screen's edge
    // and the banner starts just out of sight.
    banner.holder = AddRect(canvas, "Holder", {anchor::TOP, {0, BANNER_SIZE.y}, BANNER_SIZE, Vec2(0.5f, 1)});

    const Image& strip = AddImage(*banner.holder, "Banner", Stretch({0, BANNER_MARGIN, 0, 0}), Rounded(INK));
    AddIcon(AddRect(strip, "Sign", {anchor::LEFT, {52, 0}}), "info", 44, Rgb(0xffb52e));
    banner.text = AddLabel(strip, "Text", Stretch({92, 8, 24, 8}), "",
                           {.size = 25, .color = WHITE, .align = Align::Left, .minSize = 16});
}

void BuildToast(Object& root) {
    RectTransform::On(root, {anchor::TOP, {0, TOAST_START}});
    auto& toast = root.Add<ToastMessageView>();
    // 2 * 14 + 24 = 52, so a toast with one line of text is 41 + 52 = 93 high.
    toast.heightPadding = 2 * BANNER_MARGIN + TOAST_INSET;
    toast.widthPadding = BUTTON_HEIGHT;
    toast.background = AddImage(root, "Background", Stretch({0, BANNER_MARGIN}), Rounded(INK));
    toast.background->raycastTarget = false;

    Label& label = AddLabel(root, "Text", {}, "", {.size = 26, .color = WHITE});
    toast.text = label.GetObject().Add<DynamicLayoutText>();
    toast.text->text = label;
    // Replaces the default of 65, which would make a toast of one line too high for these
    // paddings.
    toast.text->minHeight = TOAST_LINE;
    toast.text->rectTransform = label.GetRect();
}

}  // namespace

void RegisterStandardPopups() {
    Template::Register(BlockerPopup::TEMPLATE, BuildBlocker);
    Template::Register(LoadingPopup::TEMPLATE, BuildLoading);
    Template::Register(WarningHeaderPopup::TEMPLATE, BuildBanner);
    Template::Register(ToastSystem::TEMPLATE, BuildToast);
}

}  // namespace ombrelo::club
