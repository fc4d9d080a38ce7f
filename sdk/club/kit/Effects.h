/// The club's small motions: pulses, a bounce, a turn, a fade between colours, badges that grow over each other in
/// turn, and a four-corner gradient. Each cancels its own tween before it starts another, and when it is disabled.
#pragma once

#include "platform/animation/Curve.h"
#include "platform/animation/Tweens.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"

namespace ombrelo::club {

class LoopingPulseEffect;

/// One pulse on request: a little larger, a little smaller, as it was.
class PulseEffect : public engine::Component {
public:
    engine::Vec3 maxScaleOffset{0.05f, 0.05f, 0};
    engine::Vec3 minScaleOffset{0.05f, 0.05f, 0};
    float scaleUpTimer = 0.1f;  // seconds, as are the next two
    float scaleDownTimer = 0.1f;
    float resetScaleTimer = 0.1f;

    bool Active() const { return engine::Tweens::IsRunning(m_animationID); }

    /// Also stops a looping pulse on the same object, for good.
    void DoPulseEffect();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void ScaleTo(engine::Vec3 scale, float seconds, std::function<void()> then = {});

    engine::Vec3 m_initialScale{1};
    engine::TweenId m_animationID = 0;
    engine::Ref<LoopingPulseEffect> m_loopingPulseEffect;
};

/// Pulses for as long as it is active and enabled.
class LoopingPulseEffect : public engine::Component {
public:
    engine::Vec3 maxScaleOffset{0.05f, 0.05f, 0};
    engine::Vec3 minScaleOffset{0.05f, 0.05f, 0};
    float scaleUpTimer = 0.3f;
    float scaleDownTimer = 0.2f;
    engine::Vec3 initialScale{1};

    bool Active() const { return engine::Tweens::IsRunning(m_animationID); }

    void DoLoopingPulseEffect();
    void Stop();
    void Cancel() { engine::Tweens::Cancel(m_animationID); }
    void Setup(engine::Vec3 maxOffset, engine::Vec3 minOffset, float upTime, float downTime, engine::Vec3 scale);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Loop();
    bool Runs() const { return GetObject().IsActive() && IsEnabled(); }

    engine::TweenId m_animationID = 0;
};

/// Every few seconds of real time a squash and a stretch, whatever the game's time scale.
class PulsateButton : public engine::Component {
private:
    void OnStart() override;
    engine::Routine Pulsate();

    engine::Vec3 m_originalScale{1};
};

/// Hops up and comes down again, then rests.
class BounceUpAnimation : public engine::Component {
public:
    engine::Curve upCurve{engine::Ease::QuadOut};
    engine::Curve downCurve{engine::Ease::QuadIn};
    float upTime = 1;  // seconds
    engine::Vec2 upPosition{};
    float downTime = 1;
    engine::Vec2 downPosition{};
    float cooldown = 7;
    float initialDelay = 0;

    void DoAnimation();

private:
    void OnEnable() override;
    void OnDisable() override { engine::Tweens::Cancel(m_animationID); }
    engine::TweenId MoveTo(engine::Vec2 position, float seconds, const engine::Curve& curve,
                           std::function<void()> then);

    engine::TweenId m_animationID = 0;
};

class RotateZ : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    float anglesPerSecond = 1;

private:
    void OnFrame() override;
};

/// Fades a graphic from one colour to another.
class FadeRTEffect : public engine::Component {
public:
    engine::Ref<engine::Graphic> objectToFade;
    float initialDelay = 0.25f;  // seconds
    float overTime = 0.5f;
    engine::Curve fadeCurve{engine::Ease::Linear};
    engine::Color startingColor{0, 0, 0, 0};
    engine::Color endingColor{0, 0, 0, 1};

    void PerformFade() { PerformFade(startingColor, endingColor, overTime, initialDelay); }
    void PerformFade(engine::Color start, engine::Color end, float time, float delay);
    void Cancel() { engine::Tweens::Cancel(m_animationID); }

private:
    void OnDisable() override { Cancel(); }

    engine::TweenId m_animationID = -1;
};

/// Two badge images that take turns growing over each other, for ever.
class NewIndicatorAnimationController : public engine::Component {
public:
    engine::Ref<engine::Image> first, second;
    float time = 0.25f;  // seconds of each growth

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Step();

    engine::Ref<engine::Image> m_first, m_second;
};

/// A four-corner gradient over its image, white on the left and black on the right unless told otherwise.
class ImageGradient : public engine::Component {
public:
    engine::Color topLeftColor = engine::WHITE, topRightColor = engine::BLACK;
    engine::Color bottomLeftColor = engine::WHITE, bottomRightColor = engine::BLACK;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ombrelo::club
