/// The hand that shows a drag, again and again, until the child has made it.
#pragma once

#include "game/shell/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace game {

/// A child of a canvas.
class FingerMoveToTarget : public Component {
public:
    /// One for each hint. Past the last, a hint does nothing.
    Refs<Object> targets;
    float duration = 1.5f;  // seconds

    /// From a point of the world to the present target.
    void StartAnimation(Vec3 source);
    /// Hides the hand, and goes on to the next target.
    void StopAnimation();

private:
    void OnCreate() override;
    void OnLateFrame() override;
    Vec2 OnCanvas(Vec3 worldPoint) const;

    std::size_t m_currentTargetId = 0;
    Vec2 targetPos{};
    Vec2 sourcePos{};
    bool animate = false;
    float timer = 0;
    Vec2 m_initialPosition{};
    Ref<RectTransform> m_rectTransform;
    Ref<Camera> m_cam;
};

}  // namespace game
