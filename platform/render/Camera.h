/// A perspective view of the world. Unturned, it looks along +z with x to the right and y up.
#pragma once

#include "platform/scene/Object.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;

    /// Where it meets the plane at that z.
    Vec3 AtZ(float z) const { return origin + direction * ((z - origin.z) / direction.z); }
};

/// Screen points are pixels from the bottom left; viewport points run from 0 to 1.
class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, in degrees
    Color background = BLACK;
    int cullingMask = -1;  // a bit for each `Object::layer` that it sees

    /// The camera that the world is drawn through: of those that run, the one enabled last. May be null.
    static Camera* Main();

    float Aspect() const;

    /// Half the width and height of what it sees at that distance.
    Vec2 HalfExtentAt(float distance) const;

    /// The point under `screenPoint` that lies `distance` in front of the camera.
    Vec3 ScreenToWorld(Vec2 screenPoint, float distance) const;
    Ray ScreenToRay(Vec2 screenPoint) const;
    Vec2 ScreenToViewport(Vec2 screenPoint) const;

    Vec2 WorldToViewport(Vec3 point) const;
    Vec2 WorldToScreen(Vec3 point) const;

    /// Into the space in which the camera stands at the origin and looks along +z.
    Mat4 WorldToView() const;
    Mat4 WorldToClip() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
