/*
 * Puts a short message on the highest canvas, slides it in and lets it fade and destroy itself.
 * `Show` removes the former toast, looks for the canvas and calls `Setup` on the new one. `Setup`
 * must set the text and the size first, because the slide's target depends on the height; slide
 * and fade then start together.
 */
#include "sdk/club/popups/ToastSystem.h"

#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "sdk/club/adapters/SafeAreaHelper.h"
#include "sdk/club/kit/Motion.h"

namespace ombrelo {

using namespace engine;

namespace {

Canvas* TopmostCanvas() {
    // Pairs compare their first part first, so an overlay canvas with order 1 beats any other with
    // order 900. Among equals the first one found stays.
    const auto height = [](const Canvas* canvas) { return std::pair(canvas->IsOverlay(), canvas->sortingOrder); };
    Canvas* topmost = nullptr;
    // The game's own screens keep their canvases below a root of their scene.
    for (const Scene* scene : Scenes::Loaded()) {
        for (const Object* root : scene->Roots()) {
            for (Canvas* canvas : root->AllInChildren<Canvas>()) {
                if (!topmost || height(canvas) > height(topmost)) topmost = canvas;
            }
        }
    }
    return topmost;
}

float CubicInOut(float t) {
    // 0.25 gives 0.0625 and 0.75 gives 0.9375; both halves meet at 0.5.
    return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
}

}  // namespace

void DynamicLayoutText::SetText(std::string message) {
    text->SetText(std::move(message));
    UpdateLayout();
}

void DynamicLayoutText::UpdateLayout() {
    if (!rectTransform || !text) return;
    rectTransform->SetSizeDelta(GetPreferredSizeDelta());
    Layout::RebuildNow(*rectTransform);
}

Vec2 DynamicLayoutText::GetPreferredSizeDelta() const {
    const float width = text->PreferredWidth() + padding.x;
    // At a greatest width of 650 and no padding, a text 400 wide gets 400 by `minHeight`, while
    // one of 900 is wrapped at 650 and takes the height that its lines need.
    if (width < maxWidth) return {width, minHeight + padding.y};
    return {maxWidth, text->Block().PreferredHeight(maxWidth) + padding.y};
}

void ToastMessageView::Setup(std::string message) {
    text->SetText(std::move(message));
    UpdateLayout();
    Slide();
    Fade();
}

void ToastMessageView::UpdateLayout() {
    if (text) RectTransform::Of(GetObject()).SetSizeDelta(SizeDelta());
}

void ToastMessageView::Slide() {
    RectTransform& rect = RectTransform::Of(GetObject());
    const float inset = ToCanvasUnits(*this, SafeAreaHelper::GetTopNotchHeight());
    const Vec2 from = rect.AnchoredPosition();
    // Half the scaled height below the inset: a toast 93 high with an inset of 40 ends at -40 -
    // 46.5 = -86.5.
    const Vec2 to{0, -inset - rect.Height() / 2 * GetObject().LocalScale().y};
    Tweens::Value(GetObject(), 0.0f, 1.0f, club::MOTION_SECONDS,
                  [&rect, from, to](float t) { rect.SetAnchoredPosition(Lerp(from, to, CubicInOut(t))); });
}

void ToastMessageView::Fade() {
    // The colours are captured once, before the fade. Multiplying the current ones at each step
    // would let the opacity shrink on top of itself.
    const auto setOpacity = [this, behind = background->color, ink = text->GetColor()](float opacity) {
        background->color = behind * Vec4(1, 1, 1, opacity);
        text->SetColor(ink * Vec4(1, 1, 1, opacity));
    };
    // By default the toast stands for 2 seconds and fades in the remaining 3 - 2 = 1, so
    // `showDuration` has to be greater than `fadeAfter`.
    Tweens::Value(GetObject(), 1.0f, 0.0f, showDuration - fadeAfter, setOpacity,
                  {.delay = fadeAfter, .onComplete = [this] { GetObject().Destroy(); }});
}

void ToastSystem::Show(std::string message) {
    if (s_currentView) s_currentView->GetObject().DestroyNow();

    const Template toast = TEMPLATE;
    const Canvas* canvas = TopmostCanvas();
    // The former toast is gone by now, even if no new one can be shown.
    if (!toast || !canvas) return;
    s_currentView = toast.Instantiate({.parent = &canvas->GetObject()}).Get<ToastMessageView>();
    if (s_currentView) s_currentView->Setup(std::move(message));
}

}  // namespace ombrelo
