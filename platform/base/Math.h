/// Vectors, rectangles, colours and the small functions that go with them. x runs right, y up, z into the screen.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

constexpr float PI = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (PI / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / PI);
}

/// What is not a number counts as 1, so that a journey of no length is over at once.
constexpr float Clamp01(float value) {
    return value < 1 ? std::max(value, 0.0f) : 1;
}

/// Lets `t` overshoot, as eased motion does.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Wraps `value` into [0, length).
float Repeat(float value, float length);

/// The shorter turn from one angle to the other, in degrees from -180 to 180.
float DeltaAngle(float from, float to);

Vec3 TransformPoint(const Mat4& matrix, Vec3 point);

struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) / 2.0f; }

    /// The point at a fraction of each side: (0, 0) is `min`, (1, 1) is `max`.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

    bool Contains(Vec2 point) const { return Overlaps({point, point}); }
    bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    Rect Joined(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
using Color = Vec4;

/// `Rgb(0xffb52e)` is gold.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    return {float(hex >> 16 & 0xff) / 255, float(hex >> 8 & 0xff) / 255, float(hex & 0xff) / 255, alpha};
}

constexpr Color WithAlpha(const Color& color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

constexpr Color WHITE = Rgb(0xffffff);
constexpr Color BLACK = Rgb(0x000000);
constexpr Color CLEAR = Rgb(0x000000, 0);

}  // namespace engine
