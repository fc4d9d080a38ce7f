/// The shapes by which objects are picked, rest on each other and notice each other.
#pragma once

#include <vector>

#include "platform/physics/Outline.h"
#include "platform/scene/Component.h"

namespace engine {

/// A set of categories, one bit each. The game gives them their names.
using CollisionBits = std::uint16_t;

constexpr CollisionBits ALL_CATEGORIES = UINT16_MAX;

/// Belongs to the nearest `RigidBody` on its object or above it, and is static without one. It follows its object's
/// position, rotation and scale. `SetEnabled` switches it; its fields are read whenever it begins to run.
class Collider : public Component {
public:
    Vec2 offset;

    /// Two colliders collide when each one's category is in the other's mask. With neither set, it is only there to
    /// be picked and costs the simulation nothing.
    CollisionBits category = 0;
    CollisionBits mask = 0;

    /// Stops nothing, and reports every collider that enters it and has a category in its mask.
    bool isTrigger = false;

    /// Carries what comes down on it, and lets through what comes from below or from the side.
    bool oneWay = false;

    float friction = 0.4f;
    float bounce = 0;  // 0 to 1; the higher of the two counts

    bool pickable = true;
    int pickPriority = 0;

    const Outline& WorldOutline() const;
    Rect Bounds() const { return WorldOutline().Bounds(); }

    /// In no particular order.
    static const std::vector<Collider*>& Running() { return s_running; }

protected:
    /// The shape without its place, under the object's matrix.
    virtual Outline Span(const Mat4& localToWorld) const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline std::vector<Collider*> s_running;  // each takes itself out before it goes
    std::size_t m_runningIndex = 0;

    mutable Outline m_outline;
    mutable std::uint32_t m_outlineMoveCount = 0;
};

class BoxCollider final : public Collider {
public:
    Vec2 size{1};

private:
    Outline Span(const Mat4& localToWorld) const override;
};

/// Stays a circle when it is scaled unevenly, by the larger scale.
class CircleCollider final : public Collider {
public:
    float radius = 0.5f;

private:
    Outline Span(const Mat4& localToWorld) const override;
};

}  // namespace engine
