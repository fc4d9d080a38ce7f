/// The 2D world as a whole: its step, and what lies under the pointer.
#pragma once

#include "platform/base/Math.h"

namespace engine {

class Object;

class Physics {
public:
    static constexpr Vec2 GRAVITY{0, -9.81f};

    /// For the host: moves the bodies on by one physics step, then calls the contact and trigger handlers.
    static void Step();

    /// The object of the running, pickable collider that the ray hits: the highest `pickPriority`, then the nearest,
    /// then the newest. Null if there is none.
    static Object* Pick(Vec3 rayOrigin, Vec3 rayDirection);
};

}  // namespace engine
