/*
 * Wraps values and angles into a range and moves points by a matrix.
 */
#include "platform/base/Math.h"

namespace engine {

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped < length && wrapped >= 0 ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the difference of 340 becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

}  // namespace engine
