/*
 * Runs the circling dots and the bar that fills. `AddTo` builds an inactive veil with the dots in
 * its middle; `Enable` activates it, fades it in and lets the dots grow, and their loop starts
 * only after that. The loop is a chain of tweens, in which each step starts the next on
 * completion: out, turn, in, and out again, until a cancel breaks it.
 */
#include "sdk/club/popups/LoadingIndicatorController.h"

#include "platform/scene/Object.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr Color DOT_COLORS[] = {Rgb(0xf2606f), Rgb(0xffb52e), Rgb(0x9bdc5a), Rgb(0x79cdf2)};
constexpr float DOT_SIZE = 34;
constexpr float RING_RADIUS = 38;
constexpr float STEP_SECONDS = 0.3f;
constexpr float FULL_TURN = 360;

}  // namespace

void CircularLoadingAnimation::StartAnimation() {
    // Ends a chain that may still run, since two of them would pull at the same dots, and puts the
    // dots back in the centre.
    Stop();
    MoveOut();
}

void CircularLoadingAnimation::Stop() {
    if (!holder) return;
    // The turn runs on the ring and the moves on the dots, so both have to be cancelled. The ring
    // keeps the rotation it has reached.
    Tweens::Cancel(holder->GetObject());
    for (Object* circle : holder->GetObject().Children()) {
        Tweens::Cancel(*circle);
        circle->SetLocalPosition({});
    }
}

void CircularLoadingAnimation::MoveOut() {
    MoveAll(radius, delay, [this] { Turn(); });
}

void CircularLoadingAnimation::Turn() {
    Object& ring = holder->GetObject();
    const auto moveIn = [this] { MoveAll(0, 0, [this] { MoveOut(); }); };
    // The target is relative to the present rotation, so each round goes on from where the last
    // one ended.
    Tweens::Rotate(ring, ring.LocalRotation() + Vec3(0, 0, rotateByDegrees), rotateTime,
                   {.ease = Ease::SineInOut, .onComplete = moveIn});
}

void CircularLoadingAnimation::MoveAll(float distance, float wait, const club::Action& then) {
    const std::vector<Object*>& circles = holder->GetObject().Children();
    for (std::size_t i = 0; i < circles.size(); ++i) {
        // Spaces the dots evenly: four of them with no offset stand at 0, 90, 180 and 270 degrees.
        const float angle = Radians(initialAngleOffset + FULL_TURN * float(i) / float(circles.size()));
        // All dots take equally long, so only the last one carries `then`; on every dot it would
        // start the next step four times. Without children it is not called at all.
        Tweens::Move(*circles[i], Vec3(std::cos(angle), std::sin(angle), 0) * distance, moveInOutTime,
                     {.ease = Ease::SineInOut, .delay = wait, .onComplete = i + 1 == circles.size() ? then : nullptr});
    }
}

LoadingIndicatorController& LoadingIndicatorController::AddTo(UiNode parent, Color veil) {
    Object& object = AddImage(parent, "LoadingIndicator", Stretch(), {.color = veil}).GetObject();
    object.SetActive(false);
    auto& indicator = object.Add<LoadingIndicatorController>();
    indicator.rootCanvasGroup = object.Add<CanvasGroup>();

    auto& animation = AddRect(object, "Circles", {}).GetObject().Add<CircularLoadingAnimation>();
    animation.holder = AddRect(animation, "Ring", {});
    animation.radius = RING_RADIUS;
    // A round of out, turn and in thus takes 3 * 0.3 = 0.9 seconds, as `delay` stays 0.
    animation.moveInOutTime = animation.rotateTime = STEP_SECONDS;
    for (const Color& color : DOT_COLORS) {
        AddImage(*animation.holder, "Circle", {.size = Vec2(DOT_SIZE)}, {"ui/shapes/disc", color});
    }
    indicator.loadingAnim = animation;
    return indicator;
}

void LoadingIndicatorController::Enable() {
    if (GetObject().IsActiveSelf()) return;
    rootCanvasGroup->alpha = 0;
    GetObject().SetActive(true);
    club::SetTouchable(*rootCanvasGroup, true);
    club::FadeTo(*rootCanvasGroup, 1);

    Object& circles = loadingAnim->GetObject();
    circles.SetLocalScale(Vec3(0));
    Tweens::Scale(circles, Vec3(1), club::MOTION_SECONDS,
                  {.ease = Ease::SineInOut, .onComplete = [this] { loadingAnim->StartAnimation(); }});
}

void LoadingIndicatorController::Disable(club::Action completion) {
    if (IsDisabling()) return;
    Tweens::Cancel(rootCanvasGroup->GetObject());  // it may still be fading in
    // The object is inactive before `completion` runs, so the callback may already count on that.
    m_disableAnimationID = club::FadeOut(*rootCanvasGroup, [this, completion = std::move(completion)] {
        GetObject().SetActive(false);
        if (completion) completion();
    });
}

void LoadingIndicatorController::InstantDisable() {
    Tweens::Cancel(m_disableAnimationID);
    club::SetTouchable(*rootCanvasGroup, false);
    GetObject().SetActive(false);
}

void LoadingIndicatorController::OnDisable() {
    // Cancels the growth too, whose completion would start the loop on an inactive object. The
    // loop itself is stopped by the animation's own `OnDisable`.
    if (loadingAnim) Tweens::Cancel(loadingAnim->GetObject());
    Tweens::Cancel(rootCanvasGroup->GetObject());
}

void ProgressBarView::SetFillPercent(float fraction) {
    // With a background 200 wide, 0.25 gives 50 and 1.3 is held at 200. The width is read at the
    // call, so a background that changes size needs another one.
    fillImage->GetRect().SetSize(Horizontal, Clamp01(fraction) * backgroundImage->GetRect().Width());
}

}  // namespace ombrelo
