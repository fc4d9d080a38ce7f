/*
 * Carries poses between the simulation and the object. `FinishStep` takes over a step's result,
 * `OnLayout` puts the object between the last two poses for drawing, and `ReturnAfterDrawing` puts
 * it back. `m_placed` remembers what the body itself wrote, so that a different pose on the object
 * is known to come from other code.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/box2d/Simulation.h"
#include "platform/scene/Frame.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace engine {

void RigidBody::SetKinematic(bool kinematic) {
    // Setting the same kind again must not touch the motion or the simulation.
    if (std::exchange(m_kinematic, kinematic) == kinematic) return;
    if (kinematic) {
        velocity = {};
        angularVelocity = 0;
    }
    if (IsRunning()) Simulation::Get().ChangeType(*this);
}

void RigidBody::AddImpulse(Vec2 impulse) {
    // An impulse of 6 on a mass of 2 adds 3 units a second.
    if (!m_kinematic) velocity += impulse / mass;
}

Vec2 RigidBody::Position() const {
    return Vec2(GetObject().Position());
}

void RigidBody::OnEnable() {
    // All three start equal, so a move made while it was off is neither blended nor taken for a
    // new one.
    m_pose = m_previousPose = m_placed = ObjectPose();
    Simulation::Get().Add(*this);
}

void RigidBody::OnDisable() {
    Simulation::Get().Remove(*this);
}

void RigidBody::OnLayout() {
    FollowObject();
    if (m_pose == m_previousPose || World::IsPaused()) return;
    const float t = PhysicsStepFraction();
    // From x 1 to x 2 at a fraction of 0.25, the object is drawn at 1.25.
    Place({Lerp(m_previousPose.position, m_pose.position, t), Lerp(m_previousPose.angle, m_pose.angle, t)});
    StartRoutine(ReturnAfterDrawing());
}

Routine RigidBody::ReturnAfterDrawing() {
    co_await EndOfFrame();
    // Comes first, so that a move made by other code since the layout is kept and not overwritten.
    FollowObject();
    Place(m_pose);
}

void RigidBody::FollowObject() {
    const Pose actual = ObjectPose();
    // Both poses are set, so the object jumps there without gliding. The angle is compared by
    // itself, so turning the object does not disturb the blending of its position.
    if (actual.position != m_placed.position) m_pose.position = m_previousPose.position = actual.position;
    if (actual.angle != m_placed.angle) m_pose.angle = m_previousPose.angle = actual.angle;
    m_placed = actual;
}

void RigidBody::FinishStep(const Pose& pose) {
    m_previousPose = std::exchange(m_pose, pose);
    Place(pose);
}

RigidBody::Pose RigidBody::ObjectPose() const {
    return {Position(), GetObject().Rotation().z};
}

void RigidBody::Place(const Pose& pose) {
    Object& object = GetObject();
    if (pose.position != m_placed.position) object.SetPosition(Vec3(pose.position, object.Position().z));
    if (!fixedRotation && pose.angle != m_placed.angle) object.SetRotation(Vec3(Vec2(object.Rotation()), pose.angle));
    // Read back from the object, since any difference from `pose` would otherwise pass for a move
    // by other code.
    m_placed = ObjectPose();
}

}  // namespace engine
