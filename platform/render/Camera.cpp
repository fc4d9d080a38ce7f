/*
 * Converts between world, viewport and screen points for a perspective camera, and tracks which
 * cameras run. The point conversions rest on `HalfExtentAt`, the half size of the view at a
 * distance, while `WorldToClip` gives the view as a matrix.
 */
#include "platform/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "platform/base/Screen.h"

namespace engine {

namespace {

constexpr float NEAR_PLANE = 0.1f;
constexpr float FAR_PLANE = 2000;

Refs<Camera> s_running;

}  // namespace

Camera* Camera::Main() {
    return s_running.empty() ? nullptr : s_running.back().Get();
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

Vec2 Camera::HalfExtentAt(float distance) const {
    // With 60 degrees, at distance 10, half the height is 10 * tan(30 degrees), about 5.77.
    return Vec2(Aspect(), 1) * (distance * std::tan(Radians(fieldOfView) / 2));
}

Vec3 Camera::ScreenToWorld(Vec2 screenPoint, float distance) const {
    return GetObject().ToWorld({(ScreenToViewport(screenPoint) * 2.0f - 1.0f) * HalfExtentAt(distance), distance});
}

Ray Camera::ScreenToRay(Vec2 screenPoint) const {
    const Vec3 origin = GetObject().Position();
    return {origin, glm::normalize(ScreenToWorld(screenPoint, 1) - origin)};
}

Vec2 Camera::ScreenToViewport(Vec2 screenPoint) const {
    return screenPoint / Screen::Size();
}

Vec2 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = GetObject().ToLocal(point);
    // The lower limit keeps a point at or behind the camera from dividing by zero or flipping to
    // the other side.
    return (Vec2(seen) / HalfExtentAt(std::max(seen.z, NEAR_PLANE)) + 1.0f) / 2.0f;
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Screen::Size();
}

Mat4 Camera::WorldToView() const {
    return glm::inverse(GetObject().LocalToWorld());
}

Mat4 Camera::WorldToClip() const {
    return glm::perspectiveLH_NO(Radians(fieldOfView), Aspect(), NEAR_PLANE, FAR_PLANE) * WorldToView();
}

void Camera::OnEnable() {
    s_running.emplace_back(this);
}

void Camera::OnDisable() {
    // If this was the main camera, the one enabled before it takes over.
    std::erase(s_running, this);
}

}  // namespace engine
