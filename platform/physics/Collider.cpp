/*
 * Keeps the list of running colliders in step with the simulation and works out where each shape
 * lies in the world. A shape gives only its extent through `Span`; `WorldOutline` adds the place
 * and caches the result until the object moves.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/box2d/Simulation.h"
#include "platform/scene/Object.h"

namespace engine {

const Outline& Collider::WorldOutline() const {
    const Object& object = GetObject();
    // While it is off, the outline is worked out on every call, so changed fields show at once.
    if (IsRunning() && m_outlineMoveCount == object.MoveCount()) return m_outline;
    m_outlineMoveCount = object.MoveCount();
    const Vec3 center = object.ToWorld(Vec3(offset, 0));
    m_outline = Span(object.LocalToWorld());
    m_outline.center = Vec2(center);
    m_outline.z = center.z;
    return m_outline;
}

void Collider::OnEnable() {
    m_outlineMoveCount = 0;
    m_runningIndex = s_running.size();
    s_running.push_back(this);
    Simulation::Get().Add(*this);
}

void Collider::OnDisable() {
    // The last collider takes over the freed place, which spares shifting the rest: removing A
    // from A, B, C leaves C, B. For the last one itself this changes nothing.
    s_running.back()->m_runningIndex = m_runningIndex;
    s_running[m_runningIndex] = s_running.back();
    s_running.pop_back();
    Simulation::Get().Remove(*this);
}

Outline BoxCollider::Span(const Mat4& localToWorld) const {
    // The matrix columns are the object's axes with their scale: a width of 2 under a scale of 3
    // gives a `halfX` of length 3.
    return {.halfX = Vec2(localToWorld[0]) * (size.x / 2), .halfY = Vec2(localToWorld[1]) * (size.y / 2)};
}

Outline CircleCollider::Span(const Mat4& localToWorld) const {
    return {.radius = radius * std::max(glm::length(Vec2(localToWorld[0])), glm::length(Vec2(localToWorld[1])))};
}

}  // namespace engine
