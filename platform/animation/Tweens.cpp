/*
 * Keeps the tweens in one list, ordered by id, and advances them once per `Step`. An empty owner
 * marks a tween as ended, whether it completed, was cancelled or lost its object. Ended ones stay
 * in the list until the step is over, so callbacks may start and cancel tweens freely while it is
 * walked.
 */
#include "platform/animation/Tweens.h"

#include <deque>

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/World.h"

namespace engine {

namespace {

struct Tween {
    TweenId id;
    Ref<Object> owner;  // emptied when the tween ends
    float seconds;
    std::function<void(float)> apply;
    TweenOptions options;
    float elapsed = 0;
};

// A deque, since callbacks start tweens while one is being stepped.
std::deque<Tween> s_tweens;
TweenId s_lastId = 0;

// The binary search relies on ascending ids: new tweens go to the back with the next number, and
// removal keeps the order. An ended tween that is still listed counts as not found.
Tween* Find(TweenId id) {
    const auto found = std::ranges::lower_bound(s_tweens, id, {}, &Tween::id);
    return found != s_tweens.end() && found->id == id && found->owner ? &*found : nullptr;
}

void Advance(Tween& tween) {
    const TweenOptions& options = tween.options;
    tween.elapsed += options.unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (tween.elapsed < options.delay) return;

    // With a delay of 0.2 and 0.5 seconds to run, an elapsed time of 0.45 gives 0.5; a curve that
    // ends at 2 is then read at 1.
    const float fraction = Clamp01((tween.elapsed - options.delay) / std::max(tween.seconds, 0.0f));
    tween.apply(options.ease.Evaluate(fraction * options.ease.EndTime()));
    // `apply` may have cancelled the tween or destroyed its owner, and then nothing completes.
    if (fraction < 1 || !tween.owner) return;
    // Cleared before the callback, so that within it the tween no longer counts as running.
    tween.owner = nullptr;
    if (options.onComplete) options.onComplete();
}

TweenId StartLocal(Object& object, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), Vec3 to, float seconds,
                   TweenOptions options) {
    return Tweens::To(object, std::bind_front(get, &object), std::bind_front(set, &object), to, seconds,
                      std::move(options));
}

}  // namespace

TweenId Tweens::Start(Object& owner, float seconds, std::function<void(float)> apply, TweenOptions options) {
    s_tweens.push_back({++s_lastId, owner, seconds, std::move(apply), std::move(options)});
    return s_lastId;
}

TweenId Tweens::Scale(Object& object, Vec3 to, float seconds, TweenOptions options) {
    return StartLocal(object, &Object::LocalScale, &Object::SetLocalScale, to, seconds, std::move(options));
}

TweenId Tweens::Move(Object& object, Vec3 to, float seconds, TweenOptions options) {
    return StartLocal(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds, std::move(options));
}

TweenId Tweens::Rotate(Object& object, Vec3 toDegrees, float seconds, TweenOptions options) {
    return StartLocal(object, &Object::LocalRotation, &Object::SetLocalRotation, toDegrees, seconds,
                      std::move(options));
}

TweenId Tweens::After(Object& owner, float seconds, std::function<void()> call) {
    return Start(owner, seconds, [](float) {}, {.onComplete = std::move(call)});
}

void Tweens::Cancel(TweenId id) {
    // Only marked, since erasing here could shift the list under a running `Step`.
    if (Tween* tween = Find(id)) tween->owner = nullptr;
}

void Tweens::Cancel(const Object& owner) {
    for (Tween& tween : s_tweens) {
        if (tween.owner == &owner) tween.owner = nullptr;
    }
}

bool Tweens::IsRunning(TweenId id) {
    return Find(id) != nullptr;
}

void Tweens::Step() {
    // Only those that are here now: a tween that restarts itself must not hold up the frame.
    for (std::size_t i = 0, count = s_tweens.size(); i < count; ++i) {
        Tween& tween = s_tweens[i];
        // A frozen owner's tween gathers no elapsed time, so it later resumes where it stood.
        if (!tween.owner || World::IsFrozen(*tween.owner)) continue;
        if (!Guarded([&tween] { Advance(tween); })) tween.owner = nullptr;
    }
    std::erase_if(s_tweens, [](const Tween& tween) { return !tween.owner; });
}

}  // namespace engine
