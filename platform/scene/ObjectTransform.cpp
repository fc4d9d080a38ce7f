/*
 * Stores an object's position, rotation and scale relative to its parent and derives the world
 * values from them. The local setters go through SetLocal, which marks this matrix and those below
 * it as stale; UpdateMatrix later rebuilds one on top of the parent's. The world setters first
 * convert into the parent's space.
 */
#include <glm/gtx/euler_angles.hpp>
#include <glm/matrix.hpp>

#include "platform/scene/Object.h"

namespace engine {

namespace {

Mat4 RotationMatrix(Vec3 degrees) {
    if (degrees == Vec3()) return Mat4(1);
    if (degrees.x == 0 && degrees.y == 0) return glm::eulerAngleZ(Radians(degrees.z));
    return glm::eulerAngleYXZ(Radians(degrees.y), Radians(degrees.x), Radians(degrees.z));
}

Vec3 RotationAngles(const Mat4& rotation) {
    Vec3 radians;
    glm::extractEulerAngleYXZ(rotation, radians.y, radians.x, radians.z);
    return {Repeat(Degrees(radians.x), 360), Repeat(Degrees(radians.y), 360), Repeat(Degrees(radians.z), 360)};
}

}  // namespace

void Object::SetLocalPosition(Vec3 position) {
    SetLocal(m_localPosition, position);
}

void Object::SetLocalRotation(Vec3 degrees) {
    SetLocal(m_localRotation, degrees);
}

void Object::SetLocalScale(Vec3 scale) {
    SetLocal(m_localScale, scale);
}

void Object::SetPosition(Vec3 position) {
    const Vec3 local = m_parent ? m_parent->ToLocal(position) : position;
    // A parent scaled to zero on an axis has no inverse, so the result may hold infinities or NaN.
    // One such component makes the sum non-finite, and the object then stays where it is.
    if (std::isfinite(local.x + local.y + local.z)) SetLocalPosition(local);
}

Vec3 Object::Rotation() const {
    const Vec3 inherited = m_parent ? m_parent->Rotation() : Vec3();
    if (inherited == Vec3()) return m_localRotation;
    return RotationAngles(RotationMatrix(inherited) * RotationMatrix(m_localRotation));
}

void Object::SetRotation(Vec3 degrees) {
    const Vec3 inherited = m_parent ? m_parent->Rotation() : Vec3();
    if (inherited == Vec3()) return SetLocalRotation(degrees);
    // The transpose of a rotation is its inverse, so this takes the parent's turn off: under a
    // parent at 90 about Z, a world 120 is stored as 30.
    SetLocalRotation(RotationAngles(glm::transpose(RotationMatrix(inherited)) * RotationMatrix(degrees)));
}

Vec3 Object::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_localScale : m_localScale;
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    return TransformPoint(glm::inverse(LocalToWorld()), worldPoint);
}

void Object::SetLocal(Vec3& field, Vec3 value) {
    if (field == value) return;
    field = value;
    InvalidateMatrix();
}

void Object::InvalidateMatrix() {
    // A matrix is only ever computed after its parent's, so below a stale one all are stale already.
    if (m_matrixStale) return;
    m_matrixStale = true;
    for (Object* child : m_children) child->InvalidateMatrix();
}

void Object::UpdateMatrix() const {
    Mat4 local = RotationMatrix(m_localRotation);
    // Scaling the columns of the rotation applies the scale first, along the object's own axes,
    // and then the turn.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= m_localScale[axis];
    local[3] = Vec4(m_localPosition, 1);
    m_localToWorld = m_parent ? m_parent->LocalToWorld() * local : local;
    m_matrixStale = false;
    ++m_moveCount;
}

}  // namespace engine
