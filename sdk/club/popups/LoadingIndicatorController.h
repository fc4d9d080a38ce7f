/// The signs that something is under way: circling dots, and a bar that fills.
#pragma once

#include "platform/ui/Elements.h"
#include "sdk/club/kit/Motion.h"

namespace ombrelo {

/// The holder's children spread into a ring, turn, and gather again, for as long as it is active.
class CircularLoadingAnimation : public engine::Component {
public:
    engine::Ref<engine::RectTransform> holder;
    float radius = 50;
    float initialAngleOffset = 0;  // degrees
    float rotateByDegrees = 180;
    float moveInOutTime = 0.15f;  // seconds, as are the next two
    float rotateTime = 0.15f;
    float delay = 0;  // before each move out

    void StartAnimation();

private:
    void OnDisable() override { Stop(); }

    void Stop();
    void MoveOut();
    void Turn();
    void MoveAll(float distance, float wait, const club::Action& then);
};

class LoadingIndicatorController : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> rootCanvasGroup;
    engine::Ref<CircularLoadingAnimation> loadingAnim;

    /// Adds an inactive one that covers its parent with `veil`.
    static LoadingIndicatorController& AddTo(engine::UiNode parent, engine::Color veil);

    /// Fades in, unless it is active already.
    void Enable();

    /// Does nothing, and never calls back, while it is fading out already.
    void Disable(club::Action completion = {});
    void InstantDisable();
    bool IsDisabling() const { return engine::Tweens::IsRunning(m_disableAnimationID); }

private:
    void OnDisable() override;

    engine::TweenId m_disableAnimationID = -1;
};

class ProgressBarView : public engine::Component {
public:
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> fillImage;

    /// From 0 to 1.
    void SetFillPercent(float fraction);
};

}  // namespace ombrelo
