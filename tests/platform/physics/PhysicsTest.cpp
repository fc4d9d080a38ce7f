/*
 * Drops, pushes and teleports bodies against flat planks, then checks where they end up and which
 * contact and trigger calls reached them. Plank() and Rider() build the two sides, with categories
 * and masks that let them meet only each other. A Listener on the rider's root object counts the
 * calls, and Heard() fetches it from the body. Tests set up, play frames with RunSeconds() or
 * RunFrames(), then read positions and counts.
 */
#include "platform/physics/Collider.h"
#include "platform/physics/ContactHandlers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

constexpr CollisionBits PLANK = 1;
constexpr CollisionBits RIDER = 2;
constexpr float PLANK_LENGTH = 3.9f;
constexpr float SKIN = 0.03f;  // how far above a plank a resting body may be

struct Listener : Component, ContactBeginHandler, ContactStayHandler, TriggerEnterHandler {
    void OnContactBegin(Collider& other) override {
        ++begins;
        if (onBegin) onBegin(other);
    }
    void OnContactStay(Collider&) override { ++stays; }
    void OnTriggerEnter(Collider&) override { ++enters; }

    int begins = 0;
    int stays = 0;
    int enters = 0;
    std::function<void(Collider&)> onBegin;
};

class PhysicsTest : public test::EngineTest {
protected:
    PhysicsTest() { services.physics = Physics::Step; }

    static Object& At(Vec3 position) {
        Object& object = Object::Create("Thing");
        object.SetPosition(position);
        return object;
    }

    /// Its top edge lies at its origin.
    static Object& Plank(Vec2 position) {
        auto& box = At(Vec3(position, 0)).Add<BoxCollider>();
        box.size = {PLANK_LENGTH, 0.4f};
        box.offset = {0, -0.2f};
        box.category = PLANK;
        box.mask = RIDER;
        box.oneWay = true;
        // Without friction a sliding body keeps its speed, which NothingCatchesOnTheJoints counts
        // on: 3 units a second for 5 seconds make 15.
        box.friction = 0;
        return box.GetObject();
    }

    /// Its origin lies at its feet, its collider on a child.
    static RigidBody& Rider(Vec3 position, bool round = false) {
        Object& object = At(position);
        object.Add<Listener>();
        Object& shape = object.AddChild("Shape", {0, 0.5f, 0});
        Collider& collider = round ? static_cast<Collider&>(shape.Add<CircleCollider>()) : shape.Add<BoxCollider>();
        collider.category = RIDER;
        // Riders ignore one another, so a test may leave earlier ones lying where the next one
        // lands.
        collider.mask = PLANK;
        auto& body = object.Add<RigidBody>();
        body.fixedRotation = true;
        return body;
    }

    static Listener& Heard(const RigidBody& body) { return body.GetObject().Require<Listener>(); }
};

TEST_F(PhysicsTest, ABodyLandsOnceFromAnyHeightAndKeepsItsDepth) {
    Plank({0, 0});
    for (const bool round : {false, true}) {
        // The first height starts with the feet inside the plank. To fall from the last within 5
        // seconds a body must land at 24 units a second or more, which is 0.48 in a step of 0.02
        // seconds and farther than the plank is thick.
        for (const float height : {-0.05f, 0.0f, 0.01f, 0.5f, 60.0f}) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", from " << height);
            RigidBody& body = Rider({0, height, -2}, round);
            RunSeconds(5);
            EXPECT_NEAR(body.Position().y, 0, SKIN);
            EXPECT_EQ(body.GetObject().Position().z, -2);
            EXPECT_EQ(Heard(body).begins, 1);
            EXPECT_GT(Heard(body).stays, 50);
        }
    }
}

TEST_F(PhysicsTest, PlanksLetThroughFromBelowAndFromTheSide) {
    Plank({0, 0});
    RigidBody& jumper = Rider({0, -2, 0});
    jumper.AddImpulse({0, 10});
    // The feet are lower than the plank's underside at -0.4, so this one meets the plank's end
    // head-on. At speed 8 one second takes it from -4 to about 4.
    RigidBody& passer = Rider({-4, -0.5f, 0});
    passer.gravityScale = 0;
    passer.velocity = {8, 0};

    RunSeconds(1);
    EXPECT_GT(jumper.Position().y, 2);
    EXPECT_GT(passer.Position().x, 3.5f);
    EXPECT_EQ(Heard(jumper).begins + Heard(passer).begins, 0);

    RunSeconds(2);
    EXPECT_NEAR(jumper.Position().y, 0, SKIN);
}

TEST_F(PhysicsTest, NothingCatchesOnTheJoints) {
    // The planks lie end to end, with joints at 1.95, 5.85, 9.75 and 13.65 on the way to 15.
    for (int i = 0; i < 6; ++i) Plank({float(i) * PLANK_LENGTH, 0});
    for (const bool round : {false, true}) {
        RigidBody& body = Rider({}, round);
        body.velocity = {3, 0};
        RunSeconds(5);
        EXPECT_NEAR(body.Position().x, 15, 0.3f) << round;
        EXPECT_NEAR(body.Position().y, 0, SKIN) << round;
    }
}

TEST_F(PhysicsTest, TurningDynamicOnAPlankIsAFreshContact) {
    Plank({0, 0});
    RigidBody& body = Rider({});
    RunSeconds(0.2f);

    body.SetKinematic(true);
    body.MovePosition({1, 0});
    RunSeconds(0.2f);
    EXPECT_EQ(body.Position(), Vec2(1, 0));
    EXPECT_EQ(Heard(body).begins, 1);

    body.SetKinematic(false);
    RunSeconds(0.2f);
    EXPECT_EQ(Heard(body).begins, 2);

    // Both switches fall between two steps and still make one fresh contact. SetKinematic(false)
    // on a body that is already dynamic adds none, hence 3 in all.
    body.SetKinematic(true);
    body.SetKinematic(false);
    RunSeconds(0.2f);
    body.SetKinematic(false);
    RunSeconds(0.2f);
    EXPECT_EQ(Heard(body).begins, 3);
    EXPECT_NEAR(body.Position().y, 0, SKIN);
}

TEST_F(PhysicsTest, CollidersFollowTheirObjects) {
    Object& plank = Plank({0, 0});
    RigidBody& body = Rider({1.5f, 0, 0});
    RunSeconds(1);
    // The plank now spans -1.75 to 2.15 and still carries the body at 1.5, so the old contact goes
    // on without a second begin.
    plank.SetPosition({0.2f, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(Heard(body).begins, 1);

    plank.SetLocalScale({0.1f, 1, 1});
    RunSeconds(1);
    EXPECT_LT(body.Position().y, -3);

    plank.SetLocalScale({});
    RunFrames(2);
    plank.SetLocalScale({-1, 1, 1});
    body.GetObject().SetPosition({1.5f, 1, 0});
    RunSeconds(1);
    EXPECT_NEAR(body.Position().y, 0, SKIN);
}

TEST_F(PhysicsTest, ABodyFallsWithItsColliderOffAndWaitsWhileInactive) {
    Plank({0, 0});
    RigidBody& body = Rider({0, 0.5f, 0});
    body.GetObject().InChildren<Collider>()->SetEnabled(false);
    RunSeconds(1);
    const Vec2 position = body.Position();
    EXPECT_LT(position.y, -4);

    body.GetObject().SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(body.Position(), position);
    body.GetObject().SetActive(true);
    RunSeconds(1);
    // Two seconds of falling count, one before and one after the pause: speed survives inactivity
    // but does not grow during it.
    EXPECT_NEAR(body.velocity.y, 2 * Physics::GRAVITY.y, 0.5f);
}

TEST_F(PhysicsTest, MotionIsDrawnEvenlyAndCodeSeesWholeSteps) {
    RigidBody& body = Rider({});
    body.gravityScale = 0;
    body.velocity = {6, 0};
    RunFrames(3);

    std::vector<float> drawn;
    services.present = [&] { drawn.push_back(body.Position().x); };
    for (int i = 0; i < 20; ++i) {
        RunFrames();
        // Outside drawing, the position sits on a multiple of 0.12, which is speed 6 times a step
        // of 0.02 seconds. Drawn positions advance by 0.1 instead, the share of one frame.
        EXPECT_NEAR(std::remainder(body.Position().x, 0.12f), 0, 1e-4f);
    }
    for (std::size_t i = 1; i < drawn.size(); ++i) EXPECT_NEAR(drawn[i] - drawn[i - 1], 0.1f, 1e-3f);
}

TEST_F(PhysicsTest, AHandlerMayDestroyBothSides) {
    // The planks overlap from -0.95 to 0.95, so the body reaches both at once. After the first
    // call has destroyed it, the second contact must not be reported, and the other plank is the
    // one collider left.
    Plank({-1, 0});
    Plank({1, 0});
    const Ref<RigidBody> body = Rider({0, 0.2f, 0});
    int calls = 0;
    Heard(*body).onBegin = [&](Collider& other) {
        ++calls;
        other.GetObject().DestroyNow();
        body->GetObject().DestroyNow();
    };
    RunSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Collider::Running().size(), 1u);
}

TEST_F(PhysicsTest, ATriggerNoticesStaticAndKinematicCollidersOnce) {
    auto& trigger = At({}).Add<CircleCollider>();
    trigger.isTrigger = true;
    trigger.mask = ALL_CATEGORIES;
    const auto& heard = trigger.GetObject().Add<Listener>();
    Object& plank = Plank({9, 0});
    RigidBody& walker = Rider({-9, 0, 0});
    walker.SetKinematic(true);
    RunFrames(5);
    EXPECT_EQ(heard.enters, 0);

    // Neither the plank nor the trigger has a body, yet the move must be noticed. The two enters
    // are one for the plank and one for the walker.
    plank.SetPosition({2, 0, 0});
    walker.MovePosition({0, 0});
    RunFrames(5);
    EXPECT_EQ(heard.enters, 2);
    EXPECT_EQ(Heard(walker).enters, 1);
}

TEST_F(PhysicsTest, PickingGoesByPriorityThenByDistance) {
    // The ray passes x 4 at depth -2 and x 6 at depth 2, the centres of near and far. Extended
    // backwards it would pass x -1 at depth -12.
    const auto pick = [] { return Physics::Pick({0, 0, -10}, {0.5f, 0, 1}); };
    auto& near = At({4, 0, -2}).Add<BoxCollider>();
    auto& far = At({6, 0, 2}).Add<CircleCollider>();
    At({4, 0, 2}).Add<BoxCollider>().pickPriority = 9;     // beside the ray at its depth
    At({-1, 0, -12}).Add<BoxCollider>().pickPriority = 9;  // behind the camera
    EXPECT_EQ(pick(), &near.GetObject());

    far.pickPriority = 1;
    EXPECT_EQ(pick(), &far.GetObject());
    far.SetEnabled(false);
    EXPECT_EQ(pick(), &near.GetObject());
    near.GetObject().SetLocalScale({});
    EXPECT_EQ(pick(), nullptr);
}

}  // namespace
}  // namespace engine
