/// The shapes that a way from one value to another can have.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    BackOut,  // overshoots its end by a tenth
    Step,     // stays at the start until the end
};

/// How much of the way is done after the fraction `t` of the time, which is clamped to 0..1.
float Eased(Ease ease, float t);

/// By the name that asset files use.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace engine
