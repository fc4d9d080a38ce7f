/*
 * Finds a note's pitch at a given time, easing between the pitches of a glide.
 */
#include "tools/bake/sound/Score.h"

#include <algorithm>

#include <glm/common.hpp>

namespace tools {

float Note::PitchAt(float time) const {
    const std::size_t last = pitches.size() - 1;
    // Needs at least one pitch. With three pitches and a length of 2, time 1.5 gives place 1.5,
    // midway between the second and third. Later times hold the last pitch.
    const float place = std::min(time / length, 1.0f) * float(last);
    const auto from = std::size_t(place);
    return glm::mix(pitches[from], pitches[std::min(from + 1, last)], glm::smoothstep(0.0f, 1.0f, glm::fract(place)));
}

}  // namespace tools
