/// Finds out, while the world steps, which colliders touch, and makes the one-way ones let things through.
#pragma once

#include <unordered_set>
#include <vector>

#include <box2d/box2d.h>

#include "platform/physics/Collider.h"

namespace engine {

struct ColliderPair {
    Ref<Collider> own;
    Ref<Collider> other;

    bool IsLive() const { return own && other && own->IsRunning() && other->IsRunning(); }
};

/// Every fixture carries its collider, which destroys it before it goes.
inline Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

class Touches final : public b2ContactListener {
public:
    /// Those that began since the last call.
    std::vector<ColliderPair> TakeBegun();
    std::vector<ColliderPair> Current(b2World& world) const;

private:
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void EndContact(b2Contact* contact) override;

    std::unordered_set<const b2Contact*> m_solid;
    std::vector<ColliderPair> m_begun;
};

}  // namespace engine
