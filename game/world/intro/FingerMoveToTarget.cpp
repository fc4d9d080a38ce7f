/*
 * Moves the hand in a straight line from source to target, both turned into canvas coordinates
 * once at the start, so neither is followed if it moves later.
 */
#include "game/world/intro/FingerMoveToTarget.h"

#include "platform/base/Time.h"
#include "platform/ui/Canvas.h"

namespace game {

void FingerMoveToTarget::OnCreate() {
    m_rectTransform = RectTransform::Of(GetObject());
    m_initialPosition = m_rectTransform->AnchoredPosition();
    // With both anchors in the lower left corner, the anchored position counts from where viewport
    // coordinates begin.
    m_rectTransform->SetAnchors({0, 0}, {0, 0});
    m_cam = Camera::Main();
}

void FingerMoveToTarget::StartAnimation(Vec3 source) {
    if (m_currentTargetId >= targets.size()) return;
    GetObject().SetActive(true);
    sourcePos = OnCanvas(source);
    targetPos = OnCanvas(targets[m_currentTargetId]->Position());
    m_rectTransform->SetAnchoredPosition(sourcePos);
    animate = true;
    timer = 0;
}

void FingerMoveToTarget::StopAnimation() {
    if (m_rectTransform) m_rectTransform->SetAnchoredPosition(m_initialPosition);
    animate = false;
    // Counts on even if no hint was running, so stop once per hint.
    ++m_currentTargetId;
    GetObject().SetActive(false);
}

void FingerMoveToTarget::OnLateFrame() {
    if (!animate) return;
    timer += Time::Delta();
    if (timer >= duration) timer = 0;
    m_rectTransform->SetAnchoredPosition(Lerp(sourcePos, targetPos, timer / duration));
}

Vec2 FingerMoveToTarget::OnCanvas(Vec3 worldPoint) const {
    // The viewport's middle, (0.5, 0.5), on a canvas of 1000 by 600 gives (500, 300).
    return m_cam->WorldToViewport(worldPoint) * GetObject().InParents<Canvas>()->GetRect().Size();
}

}  // namespace game
