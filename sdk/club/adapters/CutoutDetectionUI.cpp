#include "sdk/club/adapters/CutoutDetectionUI.h"

#include "platform/animation/Tweens.h"
#include "platform/scene/Scenes.h"
#include "sdk/club/adapters/SafeAreaHelper.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr float REPEAT_SECONDS[] = {1, 2};

/// How far the element must go to be clear, in pixels; 0 unless the cut-out is level with its middle. An element that
/// only touches a cut-out's side is clear of it.
float OverlapWidth(const Rect& element, const Rect& cutout) {
    const Vec2 middle = element.Center();
    const bool level = cutout.min.y <= middle.y && middle.y <= cutout.max.y;
    if (!level || element.min.x >= cutout.max.x || element.max.x <= cutout.min.x) return 0;
    return middle.x < Screen::Size().x / 2 ? cutout.max.x - element.min.x : element.max.x - cutout.min.x;
}

}  // namespace

void DeviceOrientationChange::OnCreate() {
    s_isAlive = true;
    StartRoutine(Poll());
}

Routine DeviceOrientationChange::Poll() {
    ScreenOrientation orientation = Screen::Orientation();
    std::vector<Rect> cutouts = Screen::Cutouts();
    OnCutoutsPositionChange.Raise();
    for (co_await RealSeconds(CheckDelay); s_isAlive; co_await RealSeconds(CheckDelay)) {
        const std::vector<Rect> now = Screen::Cutouts();
        if (!cutouts.empty() && !now.empty() && cutouts.front().min != now.front().min) {
            cutouts = now;
            OnCutoutsPositionChange.Raise();
        }
        if (std::exchange(orientation, Screen::Orientation()) != Screen::Orientation()) OnOrientationChange.Raise();
    }
}

void CutoutDetectionUI::OnCreate() {
    m_originalAnchoredPosition = RectTransform::Of(GetObject()).AnchoredPosition();
    for (const RectTransform* pinned : pinnedTransforms) m_pinnedX.push_back(pinned->AnchoredPosition().x);

    auto* device = Scenes::FindComponent<DeviceOrientationChange>();
    if (!device) device = &GetObject().Add<DeviceOrientationChange>();
    device->OnOrientationChange.Subscribe(this, &CutoutDetectionUI::CarryFromNotchDelayed);
    device->OnCutoutsPositionChange.Subscribe(this, &CutoutDetectionUI::CarryFromNotchDelayed);
    CarryAfter(delayedDetection);
}

void CutoutDetectionUI::CarryFromNotchDelayed() {
    CarryFromNotch();
    for (const float seconds : REPEAT_SECONDS) CarryAfter(seconds);
}

void CutoutDetectionUI::CarryAfter(float seconds) {
    Tweens::After(GetObject(), seconds, [this] { CarryFromNotch(); });
}

void CutoutDetectionUI::CarryFromNotch() {
    float shift = 0;
    PlaceAt(shift);
    for (const Rect& cutout : Screen::Cutouts()) {
        const float way = ToCanvasUnits(*this, OverlapWidth(RectTransform::Of(GetObject()).ScreenRect(), cutout));
        shift += cutout.min.x < float(Screen::Width() / 2) ? way : -way;
        PlaceAt(shift);
    }
}

void CutoutDetectionUI::PlaceAt(float shift) {
    RectTransform::Of(GetObject()).SetAnchoredPosition(m_originalAnchoredPosition + Vec2(shift, 0));
    for (std::size_t i = 0; i < m_pinnedX.size(); ++i) {
        RectTransform* pinned = pinnedTransforms[i];
        if (pinned) pinned->SetAnchoredPosition({m_pinnedX[i] + shift, pinned->AnchoredPosition().y});
    }
}

}  // namespace ombrelo
