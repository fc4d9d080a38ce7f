/// Mirrors the running bodies and colliders in a Box2D world. Only this folder's sources may include it.
#pragma once

#include <map>
#include <set>

#include "platform/physics/RigidBody.h"
#include "platform/physics/box2d/Touches.h"

namespace engine {

struct StepReport {
    std::vector<ColliderPair> begun;
    std::vector<ColliderPair> staying;
    std::vector<ColliderPair> entered;
};

/// Components are added while they run and remove themselves, so the plain pointers in here never dangle.
class Simulation {
public:
    static Simulation& Get();

    void Add(RigidBody& body);
    void Remove(const RigidBody& body);
    void ChangeType(const RigidBody& body);

    void Add(Collider& collider);
    void Remove(const Collider& collider);

    /// Calls no code of anybody else's.
    StepReport Step();

private:
    using Order = std::uint64_t;  // of creation: walking by it lets a run repeat exactly

    struct BodyLink {
        RigidBody* owner;
        b2Body* body;
    };

    struct ColliderLink {
        Collider* owner;
        b2Fixture* fixture = nullptr;  // none before its first step and while it is empty
        std::uint32_t moveCount = 0;
        std::set<Order> inside;  // of a trigger
    };

    Simulation();

    static void BeginStep(const BodyLink& link);
    static void EndStep(const BodyLink& link);

    void Follow(ColliderLink& link);
    b2Body* BodyOf(const Collider& collider) const;
    void Detach(ColliderLink& link);
    void FindEntering(ColliderLink& trigger, std::vector<ColliderPair>& entered);

    b2World m_world;
    Touches m_touches;
    std::map<Order, BodyLink> m_bodies;
    std::map<Order, ColliderLink> m_colliders;
};

}  // namespace engine
