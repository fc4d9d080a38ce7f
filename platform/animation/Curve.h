/// A number that changes over time, such as the progress of a slide.
#pragma once

#include <initializer_list>

#include "platform/animation/data/Keys.h"

namespace engine {

class Curve {
public:
    /// Ready-mades from 0 to 1 over `seconds`.
    static Curve Linear(float seconds = 1) { return {Ease::Linear, seconds}; }
    static Curve EaseInOut(float seconds = 1) { return {Ease::SineInOut, seconds}; }
    static Curve Overshoot(float seconds = 1) { return {Ease::BackOut, seconds}; }

    /// From 0 to 1 in that shape, so an `Ease` serves wherever a curve is asked for.
    Curve(Ease ease = Ease::Linear, float seconds = 1) : m_keys{{0, 0, ease}, {seconds, 1}} {}

    /// `Curve{{0, 0, Ease::QuadOut}, {0.7f, 1.1f}, {1, 1}}`, in the order of their times.
    Curve(std::initializer_list<Keyframe<float>> keys) : m_keys(keys) {}

    /// The first and the last value hold before and after the keys.
    float Evaluate(float time) const { return Interpolate(m_keys, time, 0.0f); }

    /// The time of the last key.
    float EndTime() const { return m_keys.empty() ? 0 : m_keys.back().time; }

private:
    Keys<float> m_keys;
};

}  // namespace engine
