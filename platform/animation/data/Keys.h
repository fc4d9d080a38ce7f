/// Values at moments in time, and what lies between them.
#pragma once

#include <vector>

#include "platform/animation/data/Ease.h"
#include "platform/base/Math.h"

namespace engine {

template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    Ease ease = Ease::SineInOut;  // of the way to the next key
};

/// In the order of their times.
template <class T>
using Keys = std::vector<Keyframe<T>>;

/// The first and the last value hold before and after the keys; without keys it is `unkeyed`.
template <class T>
T Interpolate(const Keys<T>& keys, float time, T unkeyed) {
    if (keys.empty()) return unkeyed;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    if (next == keys.begin()) return next->value;
    const Keyframe<T>& last = next[-1];
    if (next == keys.end()) return last.value;
    return LerpUnclamped(last.value, next->value, Eased(last.ease, InverseLerp(last.time, next->time, time)));
}

/// For what has no values in between: that of the last key so far, and `before` until the first.
template <class T>
T Latest(const Keys<T>& keys, float time, T before) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    return next == keys.begin() ? before : next[-1].value;
}

}  // namespace engine
