/*
 * Listens to Box2D's contacts while the world steps, and keeps the solid ones in `m_solid`.
 * `PreSolve` judges a touching contact anew before it is solved: one that fails `IsSolid` is
 * switched off, one that turns solid is noted as begun. `TakeBegun` and `Current` then hand out
 * the results.
 */
#include "platform/physics/box2d/Touches.h"

#include <utility>

namespace engine {

namespace {

constexpr float MIN_UPWARD_NORMAL = 0.7f;  // some 45 degrees; the end faces at a joint fall far short of it
constexpr float MAX_SUNK_DEPTH = 0.15f;    // what stands this deep in a one-way collider is still lifted onto it
constexpr float MAX_RISING_SPEED = 0.1f;

ColliderPair TouchOf(b2Contact& contact) {
    return {ColliderOf(*contact.GetFixtureA()), ColliderOf(*contact.GetFixtureB())};
}

bool IsSolid(b2Contact& contact) {
    const bool carrierIsA = ColliderOf(*contact.GetFixtureA()).oneWay;
    if (!carrierIsA && !ColliderOf(*contact.GetFixtureB()).oneWay) return true;

    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Box2D's normal points from A to B, so the sign makes it point from the one-way carrier to
    // the rider.
    const float towardsRider = carrierIsA ? 1 : -1;
    const b2Vec2 relative =
        contact.GetFixtureB()->GetBody()->GetLinearVelocity() - contact.GetFixtureA()->GetBody()->GetLinearVelocity();
    const float depth =
        -*std::min_element(manifold.separations, manifold.separations + contact.GetManifold()->pointCount);
    // A rider leaping at 5 straight up from a resting plank parts from it at 5, and passes
    // through.
    return manifold.normal.y * towardsRider >= MIN_UPWARD_NORMAL && depth <= MAX_SUNK_DEPTH &&
           b2Dot(relative, manifold.normal) <= MAX_RISING_SPEED;
}

}  // namespace

std::vector<ColliderPair> Touches::TakeBegun() {
    return std::exchange(m_begun, {});
}

std::vector<ColliderPair> Touches::Current(b2World& world) const {
    std::vector<ColliderPair> current;
    // Walks the world's list, as the set's order hangs on addresses and could differ between runs.
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (m_solid.contains(contact)) current.push_back(TouchOf(*contact));
    }
    return current;
}

void Touches::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (!IsSolid(*contact)) {
        contact->SetEnabled(false);
        m_solid.erase(contact);
    } else if (m_solid.insert(contact).second) {
        m_begun.push_back(TouchOf(*contact));
    }
}

void Touches::EndContact(b2Contact* contact) {
    // Box2D may reuse the memory for a new contact, which would then seem to be solid already.
    m_solid.erase(contact);
}

}  // namespace engine
