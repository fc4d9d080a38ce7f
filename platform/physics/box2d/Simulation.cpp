/*
 * Runs rigid bodies and colliders through a Box2D world, one step at a time. Two maps keyed by
 * creation order link each owner to its Box2D counterpart. Adding a collider only records it;
 * `Step` later gives it a fixture, either on the body of the `RigidBody` found by `InParents` or
 * on a static body of its own. `Step` copies poses in, then shapes, then velocities, lets the
 * world advance, copies the results back, and last looks for what has entered each trigger.
 */
#include "platform/physics/box2d/Simulation.h"

#include <ranges>

#include "platform/base/Time.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"

namespace engine {

namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

b2Vec2 ToB2(Vec2 vector) {
    return {vector.x, vector.y};
}

Vec2 FromB2(b2Vec2 vector) {
    return {vector.x, vector.y};
}

b2BodyType TypeOf(const RigidBody& body) {
    return body.IsKinematic() ? b2_kinematicBody : b2_dynamicBody;
}

// `TypeOf` never yields a static body, so a static one is an anchor that `Follow` made for a
// collider without a body.
bool IsStatic(const b2Fixture& fixture) {
    return fixture.GetBody()->GetType() == b2_staticBody;
}

/// With a stand-in for its shape, until `Reshape`.
b2Fixture* CreateFixture(b2Body& body, Collider& collider) {
    // Box2D clones the shape it is given, so these locals may go out of scope. Only the kind
    // lasts, circle for a positive radius and polygon otherwise, and `Reshape` picks its branch by
    // it.
    b2CircleShape circle;
    circle.m_radius = 1;
    b2PolygonShape box;
    box.SetAsBox(1, 1);

    b2FixtureDef def;
    def.shape = collider.WorldOutline().radius > 0 ? static_cast<const b2Shape*>(&circle) : &box;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    def.density = 1;
    def.friction = collider.friction;
    def.restitution = collider.bounce;
    def.filter.categoryBits = collider.category;
    // Box2D's sensors notice only dynamic bodies, so triggers do their own looking.
    def.filter.maskBits = collider.isTrigger ? 0 : collider.mask;
    return body.CreateFixture(&def);
}

/// In place, so that what stands on a plank does not land anew whenever the plank moves.
void Reshape(b2Fixture& fixture, const Outline& outline) {
    b2Body& body = *fixture.GetBody();
    if (fixture.GetType() == b2Shape::e_circle) {
        auto& circle = static_cast<b2CircleShape&>(*fixture.GetShape());
        circle.m_p = body.GetLocalPoint(ToB2(outline.center));
        circle.m_radius = outline.radius;
    } else {
        std::array<b2Vec2, 4> corners;
        std::ranges::transform(outline.Corners(), corners.begin(),
                               [&body](Vec2 corner) { return body.GetLocalPoint(ToB2(corner)); });
        static_cast<b2PolygonShape&>(*fixture.GetShape()).Set(corners.data(), int(corners.size()));
    }
    body.SetTransform(body.GetPosition(), body.GetAngle());  // tells the broad phase
}

/// The shapes give only the spread of the mass, and a body whose colliders are all off must still fall.
void SetMass(b2Body& body, float mass) {
    body.ResetMassData();
    b2MassData data;
    body.GetMassData(&data);
    // Inertia grows in proportion to mass: shapes weighing 4 in all, for a wanted mass of 2, keep
    // half of theirs. Without fixtures the weight is 0 and there is nothing to scale.
    if (data.mass > 0) data.I *= mass / data.mass;
    if (body.IsFixedRotation()) data = {.center = b2Vec2_zero, .I = 0};
    data.mass = mass;
    body.SetMassData(&data);
}

struct FixtureList : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        fixtures.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*> fixtures;
};

}  // namespace

Simulation& Simulation::Get() {
    static Simulation simulation;
    return simulation;
}

Simulation::Simulation() : m_world(ToB2(Physics::GRAVITY)) {
    // There are few bodies, and a sleeping one would stay in the air when its plank is dragged away.
    m_world.SetAllowSleeping(false);
    m_world.SetContactListener(&m_touches);
}

void Simulation::Add(RigidBody& body) {
    b2BodyDef def;
    def.type = TypeOf(body);
    m_bodies[body.CreationOrder()] = {&body, m_world.CreateBody(&def)};
    // Colliders that are already attached elsewhere are let go. `Detach` clears their move count,
    // so the next step attaches them to whatever `BodyOf` finds by then.
    for (const Collider* collider : body.GetObject().AllInChildren<Collider>()) {
        if (const auto link = m_colliders.find(collider->CreationOrder()); link != m_colliders.end()) {
            Detach(link->second);
        }
    }
}

// Each `Detach` takes one fixture off the body's list, which ends the loop. The colliders keep
// their entries, and the next step finds them a new place.
void Simulation::Remove(const RigidBody& body) {
    const auto link = m_bodies.extract(body.CreationOrder());
    if (!link) return;
    b2Body* removed = link.mapped().body;
    while (b2Fixture* fixture = removed->GetFixtureList()) Detach(m_colliders.at(ColliderOf(*fixture).CreationOrder()));
    m_world.DestroyBody(removed);
}

void Simulation::ChangeType(const RigidBody& body) {
    m_bodies.at(body.CreationOrder()).body->SetType(TypeOf(body));
}

void Simulation::Add(Collider& collider) {
    m_colliders[collider.CreationOrder()] = {&collider};
}

void Simulation::Remove(const Collider& collider) {
    if (auto link = m_colliders.extract(collider.CreationOrder())) Detach(link.mapped());
}

StepReport Simulation::Step() {
    // Not in `Add`: on a live object, a collider's fields are set only after it has begun to run.
    std::erase_if(m_colliders, [](const auto& entry) {
        // A move count of 0 means that the collider is not attached, so dropping the entry leaves
        // no fixture behind.
        const ColliderLink& link = entry.second;
        return link.moveCount == 0 && link.owner->category == 0 && link.owner->mask == 0;
    });

    // Bodies come before colliders, since `Reshape` converts outlines through the transforms set
    // here.
    for (const BodyLink& link : m_bodies | std::views::values) {
        link.owner->FollowObject();
        link.owner->Place(link.owner->m_pose);
        link.body->SetTransform(ToB2(link.owner->m_pose.position), Radians(link.owner->m_pose.angle));
    }
    std::vector<ColliderLink*> triggers;
    for (ColliderLink& link : m_colliders | std::views::values) {
        Follow(link);
        if (link.fixture && link.owner->isTrigger && link.owner->mask != 0) triggers.push_back(&link);
    }

    for (const BodyLink& link : m_bodies | std::views::values) BeginStep(link);
    m_world.Step(Time::PHYSICS_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (const BodyLink& link : m_bodies | std::views::values) EndStep(link);

    StepReport report{m_touches.TakeBegun(), m_touches.Current(m_world)};
    for (ColliderLink* trigger : triggers) FindEntering(*trigger, report.entered);
    return report;
}

void Simulation::BeginStep(const BodyLink& link) {
    const RigidBody& owner = *link.owner;
    b2Body& body = *link.body;
    // The order counts: `SetMass` reads the rotation flag, and Box2D adjusts the linear velocity
    // when the centre of mass shifts, so the velocities are set last.
    body.SetFixedRotation(owner.fixedRotation);
    SetMass(body, owner.mass);

    const bool led = owner.m_moveTarget.has_value();
    // A body with a move target is put there at once, without gravity or linear speed, so that
    // during the step only contacts push it on.
    if (led) body.SetTransform(ToB2(*owner.m_moveTarget), body.GetAngle());
    body.SetGravityScale(led ? 0 : owner.gravityScale);
    body.SetLinearVelocity(led ? b2Vec2_zero : ToB2(owner.velocity));
    body.SetAngularVelocity(owner.fixedRotation ? 0 : Radians(owner.angularVelocity));
}

void Simulation::EndStep(const BodyLink& link) {
    RigidBody& owner = *link.owner;
    const b2Body& body = *link.body;
    // The target leads for one step only. A led body's owner keeps its velocity, because the zero
    // from `BeginStep` was meant just for the step.
    if (!std::exchange(owner.m_moveTarget, {})) owner.velocity = FromB2(body.GetLinearVelocity());
    owner.angularVelocity = Degrees(body.GetAngularVelocity());
    owner.FinishStep({FromB2(body.GetPosition()), owner.fixedRotation ? owner.m_pose.angle : Degrees(body.GetAngle())});
}

void Simulation::Follow(ColliderLink& link) {
    Collider& collider = *link.owner;
    const std::uint32_t moveCount = collider.GetObject().MoveCount();
    if (link.moveCount == moveCount) return;

    const Outline& outline = collider.WorldOutline();
    b2Body* body = BodyOf(collider);
    // An anchor counts as no body here, so a collider stays attached for as long as `BodyOf` gives
    // the same answer.
    if (link.fixture && (outline.IsEmpty() || body != (IsStatic(*link.fixture) ? nullptr : link.fixture->GetBody()))) {
        Detach(link);
    }
    // Set after `Detach`, which zeroes it. An empty outline is remembered too, and is not looked
    // at again until the count changes.
    link.moveCount = moveCount;
    if (outline.IsEmpty()) return;

    if (!link.fixture) {
        const b2BodyDef anchor;
        link.fixture = CreateFixture(body ? *body : *m_world.CreateBody(&anchor), collider);
    }
    // Close to its body, a shape keeps the precision that its corners need.
    if (!body) link.fixture->GetBody()->SetTransform(ToB2(outline.center), 0);
    Reshape(*link.fixture, outline);
}

b2Body* Simulation::BodyOf(const Collider& collider) const {
    const RigidBody* owner = collider.GetObject().InParents<RigidBody>();
    const auto link = owner ? m_bodies.find(owner->CreationOrder()) : m_bodies.end();
    return link == m_bodies.end() ? nullptr : link->second.body;
}

// An anchor goes together with its fixture, while a `RigidBody`'s body loses only the fixture.
// Either way Box2D ends the touching contacts, which reaches `Touches::EndContact`.
void Simulation::Detach(ColliderLink& link) {
    link.moveCount = 0;
    b2Fixture* fixture = std::exchange(link.fixture, nullptr);
    if (!fixture) return;
    IsStatic(*fixture) ? m_world.DestroyBody(fixture->GetBody()) : fixture->GetBody()->DestroyFixture(fixture);
}

void Simulation::FindEntering(ColliderLink& trigger, std::vector<ColliderPair>& entered) {
    const b2Body* body = trigger.fixture->GetBody();
    FixtureList near;
    // The query compares bounding boxes that Box2D keeps slightly enlarged, so it yields mere
    // candidates, and `b2TestOverlap` decides.
    m_world.QueryAABB(&near, trigger.fixture->GetAABB(0));

    std::set<Order> inside;
    for (b2Fixture* fixture : near.fixtures) {
        Collider& other = ColliderOf(*fixture);
        if (fixture->GetBody() == body || (other.category & trigger.owner->mask) == 0) continue;
        if (!b2TestOverlap(trigger.fixture->GetShape(), 0, fixture->GetShape(), 0, body->GetTransform(),
                           fixture->GetBody()->GetTransform())) {
            continue;
        }
        inside.insert(other.CreationOrder());
        // Reported only on entering: what leaves drops out of the set, and is reported again when
        // it comes back.
        if (!trigger.inside.contains(other.CreationOrder())) entered.push_back({trigger.owner, other});
    }
    trigger.inside = std::move(inside);
}

}  // namespace engine
