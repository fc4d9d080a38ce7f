/*
 * Moves, scales, turns and tints club objects, mostly with tweens whose completion starts the next
 * one. Where a chain has an m_animationID, each new step stores its id there, so that a cancel
 * reaches the step now running. Two effects that scale the same object would fight over it, which
 * is why a single pulse cancels the looping one first. The pulse effects put the resting scale
 * back when they are disabled, so an interrupted step leaves no odd size behind.
 */
#include "sdk/club/kit/Effects.h"

#include "platform/base/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/Layout.h"

namespace ombrelo::club {

using namespace engine;

namespace {

constexpr float SMALLEST_DEPTH = 0.01f;  // a flat scale would hide the object

// The attention pulse, in seconds of real time.
constexpr float PULSATE_FIRST_WAIT = 1;
constexpr float PULSATE_REST = 2.5f;
// Each pair is a factor on the original scale and the seconds taken to reach it.
constexpr std::pair<float, float> PULSATE_STEPS[] = {{0.9f, 0.075f}, {1.1f, 0.15f}, {1, 0.15f}};

}  // namespace

void PulseEffect::OnCreate() {
    // This is the scale at rest, to which the offsets are added and each pulse returns, so it has
    // to be right by the time of creation.
    m_initialScale = GetObject().LocalScale();
    m_loopingPulseEffect = GetObject().Get<LoopingPulseEffect>();
}

void PulseEffect::OnEnable() {
    GetObject().SetLocalScale(m_initialScale);
}

void PulseEffect::OnDisable() {
    Tweens::Cancel(m_animationID);
    GetObject().SetLocalScale(m_initialScale);
}

void PulseEffect::OnFrame() {
    Vec3 scale = GetObject().LocalScale();
    // Checked in each frame, because a running tween may bring the depth down to zero at any
    // point.
    if (scale.z > 0) return;
    scale.z = SMALLEST_DEPTH;
    GetObject().SetLocalScale(scale);
}

void PulseEffect::ScaleTo(Vec3 scale, float seconds, std::function<void()> then) {
    m_animationID =
        Tweens::Scale(GetObject(), scale, seconds, {.ease = Ease::QuadInOut, .onComplete = std::move(then)});
}

void PulseEffect::DoPulseEffect() {
    if (!GetObject().IsActive() || !IsEnabled() || Active()) return;
    if (m_loopingPulseEffect) m_loopingPulseEffect->Cancel();
    // The pulse has three legs, each begun by the end of the one before: from a rest of 1 with
    // offsets of 0.1 it goes to 1.1, then 0.9, then back to 1. An object that has become inactive
    // in between gets no further leg.
    ScaleTo(m_initialScale + maxScaleOffset, scaleUpTimer, [this] {
        if (!GetObject().IsActive()) return;
        ScaleTo(m_initialScale - minScaleOffset, scaleDownTimer, [this] {
            if (GetObject().IsActive()) ScaleTo(m_initialScale, resetScaleTimer);
        });
    });
}

void LoopingPulseEffect::OnEnable() {
    GetObject().SetLocalScale(initialScale);
}

void LoopingPulseEffect::OnDisable() {
    Cancel();
    GetObject().SetLocalScale(initialScale);
}

void LoopingPulseEffect::DoLoopingPulseEffect() {
    if (!Runs()) return;
    // A loop that is still running is cancelled first, or two chains would scale the object at
    // once.
    Cancel();
    Loop();
}

// Swings between the two extremes without a stop at the resting scale. Runs() is asked before each
// leg, so the chain ends by itself at the next change of direction once it says no.
void LoopingPulseEffect::Loop() {
    if (!Runs()) return;
    m_animationID = Tweens::Scale(GetObject(), initialScale + maxScaleOffset, scaleUpTimer,
                                  {.ease = Ease::SineInOut, .onComplete = [this] {
                                       if (!Runs()) return;
                                       m_animationID =
                                           Tweens::Scale(GetObject(), initialScale - minScaleOffset, scaleDownTimer,
                                                         {.ease = Ease::SineInOut, .onComplete = [this] { Loop(); }});
                                   }});
}

// Eases back to rest, where OnDisable jumps there at once.
void LoopingPulseEffect::Stop() {
    Cancel();
    m_animationID = Tweens::Scale(GetObject(), initialScale, scaleUpTimer, {.ease = Ease::SineInOut});
}

// Only stores the values. A leg under way keeps its goal and duration, and the next one takes the
// new ones.
void LoopingPulseEffect::Setup(Vec3 maxOffset, Vec3 minOffset, float upTime, float downTime, Vec3 scale) {
    maxScaleOffset = maxOffset;
    minScaleOffset = minOffset;
    scaleUpTimer = upTime;
    scaleDownTimer = downTime;
    initialScale = scale;
}

void PulsateButton::OnStart() {
    m_originalScale = GetObject().LocalScale();
    StartRoutine(Pulsate());
}

Routine PulsateButton::Pulsate() {
    // The waits and the tweens both use real time, so they stay in step with each other even when
    // the game's time is slowed or paused.
    co_await RealSeconds(PULSATE_FIRST_WAIT);
    while (GetObject().IsActive()) {
        float total = 0, delay = 0;
        // All three tweens are created at once and follow each other through their delays of 0,
        // 0.075 and 0.225 seconds. They take 0.375 seconds together, so with the rest a new pulse
        // begins every 2.875 seconds.
        for (const auto& [factor, seconds] : PULSATE_STEPS) {
            Tweens::Scale(GetObject(), m_originalScale * factor, seconds, {.delay = delay, .unscaled = true});
            delay += seconds;
            total += seconds;
        }
        co_await RealSeconds(total + PULSATE_REST);
    }
}

void BounceUpAnimation::OnEnable() {
    // The object is put down before the initial delay, so it waits at the place from which it will
    // rise.
    RectTransform::Of(GetObject()).SetAnchoredPosition(downPosition);
    Tweens::Cancel(m_animationID);
    m_animationID = Tweens::After(GetObject(), initialDelay, [this] { DoAnimation(); });
}

TweenId BounceUpAnimation::MoveTo(Vec2 position, float seconds, const Curve& curve, std::function<void()> then) {
    RectTransform& rect = RectTransform::Of(GetObject());
    return Tweens::To<Vec2>(
        GetObject(), [&rect] { return rect.AnchoredPosition(); }, [&rect](Vec2 at) { rect.SetAnchoredPosition(at); },
        position, seconds, {.ease = curve, .onComplete = std::move(then)});
}

void BounceUpAnimation::DoAnimation() {
    // Asked once in each round, before the rise; a rise, a fall and the cooldown then follow
    // before the next check.
    if (!IsEnabled()) return;
    Tweens::Cancel(m_animationID);
    m_animationID = MoveTo(upPosition, upTime, upCurve, [this] {
        m_animationID = MoveTo(downPosition, downTime, downCurve, [this] {
            m_animationID = Tweens::After(GetObject(), cooldown, [this] { DoAnimation(); });
        });
    });
}

void RotateZ::OnFrame() {
    if (!target) return;
    // Scaled by the frame's time, so the speed doesn't depend on the frame rate: 90 degrees per
    // second over a frame of 0.02 seconds is 1.8 degrees.
    target->SetLocalRotation(target->LocalRotation() + Vec3(0, 0, anglesPerSecond * Time::Delta()));
}

void FadeRTEffect::PerformFade(Color start, Color end, float time, float delay) {
    Cancel();
    if (!objectToFade) return;
    Graphic& graphic = *objectToFade;
    // Set at once, so that the start colour already shows during the delay.
    graphic.color = start;
    m_animationID = Tweens::Value<Color>(graphic.GetObject(), start, end, time,
                                         [&graphic](Color color) {
                                             graphic.color = color;
                                             Layout::MarkForRebuild(RectTransform::Of(graphic.GetObject()));
                                         },
                                         {.ease = fadeCurve, .delay = delay});
}

void NewIndicatorAnimationController::OnCreate() {
    // The roles are swapped on these copies, and the configured references stay as they were.
    m_first = first;
    m_second = second;
}

void NewIndicatorAnimationController::OnEnable() {
    // The second image has to be at full size, since it is what shows while the first grows from
    // nothing.
    if (m_second) m_second->GetObject().SetLocalScale(Vec3(1));
    Step();
}

void NewIndicatorAnimationController::OnDisable() {
    Tweens::Cancel(GetObject());
    // The growing image changes with each step, so the tweens of both are cancelled.
    if (m_first) Tweens::Cancel(m_first->GetObject());
    if (m_second) Tweens::Cancel(m_second->GetObject());
}

void NewIndicatorAnimationController::Step() {
    if (!m_first || !m_second) return;
    Object& growing = m_first->GetObject();
    growing.SetLocalScale(Vec3(0));
    // The last sibling is drawn on top, so the growing image gradually covers the other. When it
    // is done the two swap roles and the covered one starts again from zero.
    growing.SetAsLastSibling();
    Tweens::Scale(growing, Vec3(1), time, {.onComplete = [this] {
                      std::swap(m_first, m_second);
                      Step();
                  }});
}

void ImageGradient::OnEnable() {
    if (Image* image = GetObject().Get<Image>()) {
        // The colours are matched by position, clockwise from the bottom left, so their order must
        // follow the fields of CornerColors.
        image->cornerColors = CornerColors{bottomLeftColor, topLeftColor, topRightColor, bottomRightColor};
    }
}

void ImageGradient::OnDisable() {
    // Empties the optional instead of setting four white corners, which leaves the image without
    // corner colours.
    if (Image* image = GetObject().Get<Image>()) image->cornerColors.reset();
}

}  // namespace ombrelo::club
