/*
 * Runs the simulation's step and passes its report on to the handlers: contacts begun, then
 * contacts staying, then triggers entered. Picking is separate from that: it tests a ray against
 * the outlines of the running colliders and does not ask the simulation.
 */
#include "platform/physics/Physics.h"

#include <tuple>

#include "platform/base/Log.h"
#include "platform/physics/ContactHandlers.h"
#include "platform/physics/box2d/Simulation.h"
#include "platform/scene/Object.h"

namespace engine {

namespace {

/// Any handler may switch off or destroy either side, which ends the delivery.
template <class Handler>
void Tell(Object& object, const ColliderPair& touch, void (Handler::*method)(Collider&)) {
    // Goes by index and reads the size anew each time, because a handler may add or remove
    // components.
    for (std::size_t i = 0; i < object.Components().size() && touch.IsLive(); ++i) {
        Component& component = *object.Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsRunning()) Guarded([&] { (handler->*method)(*touch.other); });
    }
}

template <class Handler>
void Deliver(const std::vector<ColliderPair>& touches, void (Handler::*method)(Collider&)) {
    for (const ColliderPair& touch : touches) {
        // Tells both sides: first `own` hears of `other`, then the other way round.
        for (const ColliderPair& side : {touch, ColliderPair{touch.other, touch.own}}) {
            if (!side.IsLive()) break;
            Object& object = side.own->GetObject();
            const RigidBody* body = object.InParents<RigidBody>();
            Tell(object, side, method);
            // Skipped when the body sits on the collider's own object, whose components would
            // otherwise hear of it twice.
            if (body && &body->GetObject() != &object) Tell(body->GetObject(), side, method);
        }
    }
}

}  // namespace

void Physics::Step() {
    const StepReport report = Simulation::Get().Step();
    Deliver(report.begun, &ContactBeginHandler::OnContactBegin);
    Deliver(report.staying, &ContactStayHandler::OnContactStay);
    Deliver(report.entered, &TriggerEnterHandler::OnTriggerEnter);
}

Object* Physics::Pick(Vec3 rayOrigin, Vec3 rayDirection) {
    // Such a ray runs level with the outlines' planes and never crosses one; it would also divide
    // by zero below.
    if (rayDirection.z == 0) return nullptr;
    Object* picked = nullptr;
    std::tuple<int, float, std::uint64_t> best;
    for (const Collider* collider : Collider::Running()) {
        if (!collider->pickable) continue;
        const Outline& outline = collider->WorldOutline();
        // Where the ray meets the outline's plane: from z -10 with a direction of 1, a plane at 5
        // is at 15. A negative value lies behind the origin.
        const float distance = (outline.z - rayOrigin.z) / rayDirection.z;
        if (distance < 0 || !outline.Contains(Vec2(rayOrigin + rayDirection * distance))) continue;

        // Compared from left to right, the greatest wins. The distance is negated so that the
        // nearer one ranks higher: -5 beats -8.
        const std::tuple rank(collider->pickPriority, -distance, collider->CreationOrder());
        // `best` means nothing before the first hit; its zeros would beat a hit of priority 0 at
        // any distance above 0.
        if (picked && rank < best) continue;
        picked = &collider->GetObject();
        best = rank;
    }
    return picked;
}

}  // namespace engine
