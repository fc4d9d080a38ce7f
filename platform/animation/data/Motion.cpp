#include "platform/animation/data/Motion.h"

namespace engine {

Mat4 Offset::Matrix() const {
    const float sine = std::sin(Radians(rotation)), cosine = std::cos(Radians(rotation));
    return {Vec4(cosine, sine, 0, 0) * scale.x, Vec4(-sine, cosine, 0, 0) * scale.y, Vec4(0, 0, 1, 0),
            Vec4(move / PX_PER_UNIT, 0, 1)};
}

Offset Blend(const Offset& from, const Offset& to, float weight) {
    return {Lerp(from.move, to.move, weight), to.rotation + DeltaAngle(to.rotation, from.rotation) * (1 - weight),
            Lerp(from.scale, to.scale, weight)};
}

void Motion::Apply(float time, Offset& offset) const {
    // The end of a run is its last key and not the first of the next, as a clip that is over rests there.
    if (period > 0 && time > period) time = period - Repeat(-time, period);
    offset.move = Interpolate(move, time, offset.move);
    offset.rotation = Interpolate(rotate, time, offset.rotation);
    offset.scale = Interpolate(scale, time, offset.scale);
}

}  // namespace engine
