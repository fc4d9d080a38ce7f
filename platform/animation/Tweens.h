/// Values that glide to a target by themselves.
///
///     Tweens::Scale(badge, Vec3(1), 0.25f, {.ease = Ease::BackOut, .onComplete = [this] { Swap(); }});
#pragma once

#include <functional>
#include <type_traits>

#include "platform/animation/Curve.h"
#include "platform/scene/Object.h"

namespace engine {

/// Counts from 1, so 0 and -1 name no tween.
using TweenId = int;

struct TweenOptions {
    Curve ease;             // an `Ease`, or a curve that is stretched over the tween's time
    float delay = 0;        // seconds
    bool unscaled = false;  // in real time instead of game time
    std::function<void()> onComplete;
};

/// A tween belongs to an object and ends with it, without completing, so its callbacks may capture the object and its
/// components. It goes on while the object is inactive and waits while it is frozen. It never calls back from within
/// the call that starts it.
class Tweens {
public:
    /// Hands `set` the values from `from` to `to`.
    template <class T>
    static TweenId Value(Object& owner, T from, T to, float seconds, std::type_identity_t<std::function<void(T)>> set,
                         TweenOptions options = {}) {
        return To<T>(
            owner, [from] { return from; }, std::move(set), to, seconds, std::move(options));
    }

    /// From wherever `get` says that the value stands once the delay is over.
    template <class T>
    static TweenId To(Object& owner, std::type_identity_t<std::function<T()>> get,
                      std::type_identity_t<std::function<void(T)>> set, T to, float seconds,
                      TweenOptions options = {}) {
        auto apply = [get, set, to, from = std::optional<T>()](float progress) mutable {
            if (!from) from = get();
            set(progress == 1 ? to : LerpUnclamped(*from, to, progress));
        };
        return Start(owner, seconds, std::move(apply), std::move(options));
    }

    /// The object's local scale, position and rotation.
    static TweenId Scale(Object& object, Vec3 to, float seconds, TweenOptions options = {});
    static TweenId Move(Object& object, Vec3 to, float seconds, TweenOptions options = {});
    static TweenId Rotate(Object& object, Vec3 toDegrees, float seconds, TweenOptions options = {});

    /// A call after `seconds` of game time, which can be cancelled like any tween.
    static TweenId After(Object& owner, float seconds, std::function<void()> call);

    /// The value stays where it is, and nothing completes.
    static void Cancel(TweenId id);
    static void Cancel(const Object& owner);

    /// Also while it waits out its delay; no longer within its `onComplete`.
    static bool IsRunning(TweenId id);

    /// For the host.
    static void Step();

private:
    static TweenId Start(Object& owner, float seconds, std::function<void(float)> apply, TweenOptions options);
};

}  // namespace engine
