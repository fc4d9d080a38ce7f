/*
 * Keeps sizes, scales and positions in step with the camera and with other rectangles, mostly by
 * looking again in each frame. The interpolators share one template, which watches the aspect,
 * turns it into a share between two extremes and hands the blended value to the subclass's Apply.
 * Components that react to a turn of the screen subscribe when enabled and unsubscribe when
 * disabled, and the two must stay paired. Many writes are skipped while the value is unchanged, so
 * that an idle screen isn't laid out again.
 */
#include "sdk/club/kit/Adaptive.h"

#include "platform/base/Screen.h"
#include "platform/base/Strings.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/layout/Layout.h"
#include "sdk/club/adapters/SafeAreaHelper.h"

namespace ombrelo::club {

using namespace engine;

namespace {

constexpr float UNMOVED = 1e-10f;  // squared distance below which a position counts as the same

}  // namespace

template <class Value>
void AspectInterpolator<Value>::OnEnable() {
    // Zero stands for "nothing applied yet". No real aspect equals it, so the next frame applies
    // the value again even if the aspect is the same as before.
    SafeAreaHelper::OnScreenOrientationChanged.Subscribe(this, [this](ScreenOrientation) { m_previousAspect = 0; });
}

template <class Value>
void AspectInterpolator<Value>::OnDisable() {
    SafeAreaHelper::OnScreenOrientationChanged.Unsubscribe(this);
    m_previousAspect = 0;
}

template <class Value>
void AspectInterpolator<Value>::OnFrame() {
    if (!HasTarget() || !m_cam) return;
    const float aspect = m_cam->Aspect();
    if (aspect == m_previousAspect) return;
    m_previousAspect = aspect;
    // With extremes of 0.5 and 0.75, an aspect of 0.5625 gives a share of 0.75. A value of 100 at
    // the widest and 200 at the narrowest then becomes 175. Beyond the extremes the share is
    // clamped, so the value stops at the nearer end.
    const float t = Share(aspect, narrowestAspect, widestAspect);
    Apply(AtWidest() + (AtNarrowest() - AtWidest()) * t);
}

// The template's methods are defined in this source file, so a subclass with another value type
// needs its own line here, or it won't link.
template class AspectInterpolator<Vec2>;
template class AspectInterpolator<float>;

void SizeDeltaBasedOnAspectRatio::Apply(Vec2 value) {
    RectTransform& rect = *targetTransform;
    if (affectHeight && rect.SizeDelta().y != value.y) rect.SetSize(Vertical, value.y);
    if (affectWidth && rect.SizeDelta().x != value.x) rect.SetSize(Horizontal, value.x);
}

void AspectRatioScaler::OnCreate() {
    AspectInterpolator::OnCreate();
    // Kept for the axes that are switched off, which stay at this scale whatever the aspect.
    if (targetTransform) m_initialScale = targetTransform->LocalScale();
}

void AspectRatioScaler::Apply(float value) {
    const Vec3 scale{x ? value : m_initialScale.x, y ? value : m_initialScale.y, z ? value : m_initialScale.z};
    // Returning here also keeps onScaleChanged quiet, so listeners hear of real changes only.
    if (scale == targetTransform->LocalScale()) return;
    targetTransform->SetLocalScale(scale);
    onScaleChanged.Raise();
}

void AspectPositionInterpolator::Apply(Vec2 value) {
    RectTransform& rect = *targetTransform;
    const Vec2 now = rect.AnchoredPosition();
    // An axis that is switched off takes its present position as its goal, and so adds nothing to
    // the distance below.
    const Vec2 to{affectX ? value.x : now.x, affectY ? value.y : now.y};
    const Vec2 moved = to - now;
    if (glm::dot(moved, moved) >= UNMOVED) rect.SetAnchoredPosition(to);
}

void TextFontSizeBasedOnAspectRatio::Apply(float value) {
    if (targetText->FontSize() != value) targetText->SetFontSize(value);
}

void MatchSize::OnEnable() {
    UpdateSize();
    SafeAreaHelper::OnScreenOrientationChanged.Subscribe(this, [this](ScreenOrientation) {
        UpdateSize();
        m_updateNextFrame = true;
    });
}

void MatchSize::OnDisable() {
    SafeAreaHelper::OnScreenOrientationChanged.Unsubscribe(this);
}

void MatchSize::OnFrame() {
    // Until the first turn both flags keep their starting values, and the method returns without
    // measuring.
    if (m_updateNextFrame) m_updatedNextFrame = false;
    if (m_updatedNextFrame) return;
    UpdateSize();
    m_updatedNextFrame = true;
}

void MatchSize::UpdateSize() {
    if (referenceRect) Match(RectTransform::Of(GetObject()), *referenceRect);
}

void MatchWidth::Match(RectTransform& own, const RectTransform& reference) {
    // The width is set in the rectangle's own units, so the scales that will shrink or enlarge it
    // are divided out. For a reference 300 wide at scale 1, an own scale of 0.5 under a parent of
    // 0.8 gives 300 / 0.4 = 750. Without a parent its factor is 1, and a scale of zero leaves the
    // width as it is.
    const float parentScale = own.GetObject().Parent() ? own.GetObject().Parent()->LocalScale().x : 1;
    const float divisor = own.GetObject().LocalScale().x * parentScale * reference.GetObject().LocalScale().x;
    if (divisor != 0) own.SetSize(Horizontal, reference.Width() / divisor);
}

void MatchHeight::Match(RectTransform& own, const RectTransform& reference) {
    own.SetSize(Vertical, reference.Height() * reference.GetObject().LocalScale().y);
}

void MatchSizeDelta::Execute() {
    if (!target || !reference) return;
    target->SetSize(reference->Size());
}

void MinMaxRectSizeBasedOnTargets::AddTargetRectTransform(RectTransform& rect) {
    // A rectangle listed twice would count twice in the sum, so a repeated call changes nothing.
    if (std::ranges::find(targets, Ref(&rect)) == targets.end()) targets.emplace_back(rect);
}

void MinMaxRectSizeBasedOnTargets::RemoveTargetRectTransform(const RectTransform& rect) {
    std::erase_if(targets, [&](const Ref<RectTransform>& each) { return each.Get() == &rect; });
}

// Both axes are added up, widths as well as heights. Two unscaled targets of 200 by 100 with a
// padding of 10 on each side give 420 by 220, which the default bounds turn into 200 by 220.
Vec2 MinMaxRectSizeBasedOnTargets::FinalSize() const {
    Vec2 size{};
    for (const auto& target : targets) {
        if (!target || (checkIfActiveRT && !target->GetObject().IsActiveSelf())) continue;
        size += target->Size() * target->GetObject().LocalScale().y;
    }
    size += Vec2(padding.left + padding.right, padding.top + padding.bottom);
    // std::clamp is undefined when its upper bound is below the lower one. Taking the larger of
    // the two as the upper bound avoids that, and the minimum wins when the bounds cross.
    return {std::clamp(size.x, minWidth, std::max(minWidth, maxWidth)),
            std::clamp(size.y, minHeight, std::max(minHeight, maxHeight))};
}

void MinMaxRectSizeBasedOnTargets::OnFrame() {
    // Just the reference that the chosen mode writes to has to be there.
    if (isLayoutElement ? !layoutElement : !local) return;
    const Vec2 size = FinalSize();
    if (isLayoutElement) {
        if (width && layoutElement->Values().preferred.x != size.x) layoutElement->SetPreferred(Horizontal, size.x);
        if (height && layoutElement->Values().preferred.y != size.y) layoutElement->SetPreferred(Vertical, size.y);
        return;
    }
    const Vec2 now = local->SizeDelta();
    const Vec2 to{width ? size.x : now.x, height ? size.y : now.y};
    const Vec2 change = to - now;
    // Without this test the rectangle would be marked for a rebuild in every frame.
    if (glm::dot(change, change) < UNMOVED) return;
    local->SetSizeDelta(to);
    Layout::MarkForRebuild(*local);
}

void AdjustAnchorTopBasedOnTargetsHeight::Adjust() {
    if (!local) return;
    float height = 0;
    for (const auto& target : targets) {
        if (target) height += target->Height();
    }
    // Targets 100 and 50 high put it at y = -150. Their gaps and scales don't count.
    local->SetAnchoredPosition({0, -height});
}

void ContainerResize::OnStart() {
    // The width is the divisor of the proportion below, so a width of zero must not get past this
    // line.
    if (!aspectRatio || !rTransform || rTransform->SizeDelta().x == 0) return;
    m_aspect = rTransform->SizeDelta().y / rTransform->SizeDelta().x;
    m_startSize = rTransform->SizeDelta().x;
}

void ContainerResize::OnFrame() {
    if (!rTransform) return;
    if (aspectRatio) {
        if (!aspectTarget || !aspectTarget2 || m_startSize == 0) return;
        // A container that starts at 400 by 200, with targets 150 and 100 wide and an aspect
        // padding of 50, gets (250 - 50) / 400 = 0.5 and becomes 200 by 100. The default limit of
        // 1 keeps it from growing beyond its starting size.
        const float f =
            std::clamp((aspectTarget2->SizeDelta().x + aspectTarget->SizeDelta().x - aspectPadding) / m_startSize,
                       aspectLimit.x, std::max(aspectLimit.x, aspectLimit.y));
        rTransform->SetSizeDelta({m_startSize * f, m_startSize * f * m_aspect});
        return;
    }
    // The padding is added once for the whole list, not for each rectangle, and the width stays as
    // it is.
    float height = padding;
    for (const auto& rect : rtList) {
        if (rect && rect->GetObject().IsActive()) height += rect->SizeDelta().y;
    }
    rTransform->SetSizeDelta({rTransform->SizeDelta().x, height});
}

void FitRemainingSpace::OnFrame() {
    if (!local || !target || !targetParent) return;
    const Vec2 left = targetParent->Size() - target->Size();
    if (height && local->Height() != left.y) local->SetSize(Vertical, left.y);
    if (width && local->Width() != left.x) local->SetSize(Horizontal, left.x);
}

void ScaleBasedAnchoredPosition::OnFrame() {
    const Vec3 scale = GetObject().LocalScale();
    // The scale is first recorded at creation, so the position isn't written until the scale
    // differs from that one. An anchoredPosition of (0, 100) stands for scale 1 and becomes (0,
    // 50) at a scale of 0.5.
    if (scale == m_previousScale) return;
    m_previousScale = scale;
    RectTransform::Of(GetObject()).SetAnchoredPosition({scale.x * anchoredPosition.x, scale.y * anchoredPosition.y});
}

void NotBreakableText::OnStart() {
    // U+00A0 looks like a space but allows no line break. Line breaks already in the text remain.
    if (Label* label = GetObject().Get<Label>()) label->SetText(ReplaceAll(label->Text(), " ", "\u00a0"));
}

void RotatedRTFitter::OnEnable() {
    Fit();
    SafeAreaHelper::OnScreenOrientationChanged.Subscribe(this, [this](ScreenOrientation) { Fit(); });
}

void RotatedRTFitter::OnDisable() {
    SafeAreaHelper::OnScreenOrientationChanged.Unsubscribe(this);
}

void RotatedRTFitter::Fit() {
    const Canvas* canvas = GetObject().InParents<Canvas>();
    if (!canvas) return;
    const RectTransform& root = RectTransform::Of(canvas->GetObject());
    RectTransform& own = RectTransform::Of(GetObject());
    // Height and width are swapped on purpose: on a canvas of 1920 by 1080 this sets 1080 by 1920,
    // which covers the canvas after the quarter turn.
    own.SetSize({root.Height(), root.Width()});
}

int RendererExtensions::CountCornersVisibleFrom(const RectTransform& rect) {
    const Rect shown = rect.ScreenRect();
    const Rect screen{{0, 0}, Screen::Size()};
    int count = 0;
    for (const Vec2& corner : {shown.min, shown.max, Vec2(shown.min.x, shown.max.y), Vec2(shown.max.x, shown.min.y)}) {
        if (screen.Contains(corner)) ++count;
    }
    return count;
}

bool RendererExtensions::IsFullyVisible(const RectTransform& rect) {
    // Both areas are upright boxes, so when all four corners are on the screen, everything between
    // them is too.
    return rect.GetObject().IsActive() && CountCornersVisibleFrom(rect) == 4;
}

bool RendererExtensions::IsPartiallyVisible(const RectTransform& rect) {
    return rect.GetObject().IsActive() && CountCornersVisibleFrom(rect) >= 1;
}

}  // namespace ombrelo::club
