/*
 * Maps progress from 0 to 1 onto a shape, and finds shapes by name. Both go through one table,
 * whose index is the value of the `Ease`.
 */
#include "platform/animation/data/Ease.h"

#include <array>

#include "platform/base/Math.h"

namespace engine {

namespace {

// Makes "back" pass its target before it settles: at 0.5 it already stands at about 1.09.
constexpr float OVERSHOOT = 1.70158f;

struct Shape {
    std::string_view name;
    float (*at)(float t);
};

/// In the order of `Ease`.
constexpr std::array SHAPES{
    Shape{"linear", [](float t) { return t; }},
    Shape{"smooth", [](float t) { return (1 - std::cos(PI * t)) / 2; }},
    Shape{"in", [](float t) { return t * t; }},
    Shape{"out", [](float t) { return t * (2 - t); }},
    Shape{"inOut", [](float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }},
    Shape{"back", [](float t) { return 1 + (t - 1) * (t - 1) * ((OVERSHOOT + 1) * t - 1); }},
    Shape{"step", [](float) { return 0.0f; }},
};

}  // namespace

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    // The ends are returned exactly, without rounding; "step" reaches 1 only through this.
    return t == 0 || t == 1 ? t : SHAPES[std::size_t(ease)].at(t);
}

std::optional<Ease> EaseNamed(std::string_view name) {
    const auto found = std::ranges::find(SHAPES, name, &Shape::name);
    if (found == SHAPES.end()) return std::nullopt;
    return Ease(found - SHAPES.begin());
}

}  // namespace engine
