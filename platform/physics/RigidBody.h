/// Lets the simulation move an object in x and y.
#pragma once

#include <optional>

#include "platform/base/Math.h"
#include "platform/scene/Routine.h"

namespace engine {

/// Code always finds the object where the last step left it, and may put it elsewhere: the body follows. Only for the
/// drawing of a frame does it stand between its last two steps. A body that does not run keeps its motion for later.
class RigidBody final : public Component {
public:
    float mass = 1;
    float gravityScale = 1;
    bool fixedRotation = false;

    Vec2 velocity;              // units a second
    float angularVelocity = 0;  // degrees a second, anticlockwise

    /// A kinematic body feels neither gravity nor static colliders. Turning kinematic stops it.
    bool IsKinematic() const { return m_kinematic; }
    void SetKinematic(bool kinematic);

    void AddImpulse(Vec2 impulse);

    Vec2 Position() const;

    /// The next step takes it to `target` in place of its own motion.
    void MovePosition(Vec2 target) { m_moveTarget = target; }

private:
    friend class Simulation;

    struct Pose {
        Vec2 position;
        float angle = 0;  // degrees

        bool operator==(const Pose&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLayout() override;

    /// Takes the object's pose if somebody else has changed it.
    void FollowObject();
    void FinishStep(const Pose& pose);
    Routine ReturnAfterDrawing();
    Pose ObjectPose() const;
    void Place(const Pose& pose);

    bool m_kinematic = false;
    std::optional<Vec2> m_moveTarget;
    Pose m_pose;
    Pose m_previousPose;
    Pose m_placed;  // the object's pose as this last left it
};

}  // namespace engine
