/*
 * Answers where an outline lies and what it covers. Cross products of the half axes do the work
 * for boxes, so turned and slanted ones need no case of their own.
 */
#include "platform/physics/Outline.h"

namespace engine {

namespace {

constexpr float MIN_HALF_EXTENT = 0.005f;  // below this the solver would weld a box's corners together

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

bool Outline::IsEmpty() const {
    if (!std::isfinite(center.x + center.y)) return true;
    // Area over the longer axis gives the thin side: half axes (2, 0) and (0, 0.001) give 0.001,
    // which is empty. A circle gives 0/0, which fails the comparison below, so its radius decides.
    const float halfThickness = std::abs(Cross(halfX, halfY)) / std::max(glm::length(halfX), glm::length(halfY));
    return !(radius >= MIN_HALF_EXTENT || halfThickness >= MIN_HALF_EXTENT);
}

bool Outline::Contains(Vec2 point) const {
    const Vec2 away = point - center;
    const float area = std::abs(Cross(halfX, halfY));
    const bool inside = radius > 0 ? glm::length(away) <= radius
                                   : std::abs(Cross(away, halfX)) <= area && std::abs(Cross(away, halfY)) <= area;
    // Without `IsEmpty`, a box with both axes zero would contain every point, as 0 <= 0 holds for
    // all.
    return inside && !IsEmpty();
}

Rect Outline::Bounds() const {
    return Rect::Around(center, 2.0f * (glm::abs(halfX) + glm::abs(halfY) + radius));
}

// In order around the edge, starting at minus both axes. For a circle all four are its center.
std::array<Vec2, 4> Outline::Corners() const {
    return {center - halfX - halfY, center + halfX - halfY, center + halfX + halfY, center - halfX + halfY};
}

}  // namespace engine
