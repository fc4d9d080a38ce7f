#include "sdk/club/adapters/SafeAreaHelper.h"

#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"

namespace ombrelo {

using namespace engine;

float ToCanvasUnits(const Component& element, float pixels) {
    auto* canvas = element.GetObject().InParents<Canvas>();
    if (!canvas) return pixels;
    canvas->Fit();  // the window may have changed in this very frame
    return pixels / canvas->ScaleFactor();
}

void SafeAreaHelper::OnFrame() {
    if (Screen::SafeArea() != m_lastSafeArea) return Apply();
    if (Screen::Orientation() != m_screenOrientation) OnOrientationChanged();
}

void SafeAreaHelper::OnPause(bool paused) {
    if (!paused) OnOrientationChanged();
}

void SafeAreaHelper::OnOrientationChanged() {
    m_screenOrientation = Screen::Orientation();
    Apply();
    if (callScreenOrientationChangeEvent) OnScreenOrientationChanged.Raise(*m_screenOrientation);
}

void SafeAreaHelper::Apply() {
    m_lastSafeArea = Screen::SafeArea();
    const float side = std::max(m_lastSafeArea.min.x, Screen::Size().x - m_lastSafeArea.max.x);
    const float unit = ToCanvasUnits(*this, 1);
    RectTransform::Of(GetObject())
        .SetOffsets(Vec2(side, GetBottomNotchHeight()) * unit, -Vec2(side, GetTopNotchHeight()) * unit);
}

void NotchAdapter::OnCreate() {
    if (!target) target = RectTransform::Of(GetObject());
    m_initialAnchoredPosition = target->AnchoredPosition();
}

void NotchAdapter::OnEnable() {
    SafeAreaHelper::OnScreenOrientationChanged.Subscribe(this, [this](ScreenOrientation) { Place(); });
    Place();
}

void NotchAdapter::Place() {
    target->SetAnchoredPosition(m_initialAnchoredPosition + Vec2(0, ToCanvasUnits(*target, Shift())));
}

}  // namespace ombrelo
