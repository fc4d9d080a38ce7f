/*
 * Builds what the tutorial hands out: a plank, a ladder, a wheel and a star, each by a function
 * registered under a template name. The three house pieces carry a TutorialPlatform; the star is a
 * physical body that falls, bounces and slides on the plank's collider. MakeLoosePlank gives the
 * dragged plank its looks and also serves planks that are mere scenery, without a collider.
 */
#include "content/intro/TutorialPieces.h"

#include "content/intro/TitleScenery.h"
#include "content/kit/Props.h"
#include "game/world/intro/TutorialXPStar.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace content {

namespace {

constexpr Vec2 PLANK_SIZE{3.9f, 0.34f};
/// So slight that the star hops clear of Mossling, and enough to stop it well before the plank's end.
constexpr float STAR_FRICTION = 0.007f;

// Within the interface's layer, above its canvas.
constexpr int STAR_ORDER = 10;
constexpr int HAND_ORDER = 20;
constexpr float HAND_SCALE = 1.2f;  // as large as on the canvas

void AddSprig(Object& parent, SpriteId sprite, Vec2 position, float scale = 1) {
    AddProp(parent, std::move(sprite), {{position, 0}, layers::LEAVES, 0, scale})
        .GetObject()
        .Add<Sway>(SwayDef{.seconds = 3, .angle = 5});
}

void BuildPlank(Object& object) {
    MakeLoosePlank(object);
    auto& floor = object.Add<BoxCollider>();
    floor.size = PLANK_SIZE;
    // Half the height down puts the top edge at the object's origin: the box reaches from y =
    // -0.34 to 0.
    floor.offset = {0, -PLANK_SIZE.y / 2};
    // Must mirror the star's filter, which is a PICKUP that meets PLANK. If either side changes
    // alone, the star may no longer land.
    floor.category = collision::PLANK;
    floor.mask = collision::PICKUP;
    floor.oneWay = true;
    floor.friction = STAR_FRICTION;
    object.Add<TutorialPlatform>().m_putAudioClip = AudioClip::Load("Sounds/Items/PlankPlacing");
}

void BuildLadder(Object& object) {
    object.Add<SpriteRenderer>("house/parts/ladder", layers::LADDERS);
    AddSprig(object, "house/parts/sprig_1", {-0.35f, 0.7f}, 0.6f);
    AddSprig(object, "house/parts/sprig_2", {0.35f, -0.4f}, 0.6f);
    object.Add<TutorialPlatform>().m_putAudioClip = AudioClip::Load("Sounds/Items/PlankPlacing");
}

void BuildWheel(Object& object) {
    AddWheel(object).Play("obj_idle", {.loop = true});
    object.Add<TutorialPlatform>();
}

void BuildStar(Object& object) {
    // At 40 degrees a second the rays turn once in 9 seconds. The star is a separate prop, so it
    // does not turn with them.
    AddProp(object, "rewards/pickups/rays", {{}, UI_LAYER, STAR_ORDER, 0.8f})
        .GetObject()
        .Add<Sway>(SwayDef{.spin = 40});
    AddProp(object, "rewards/pickups/star", {{}, UI_LAYER, STAR_ORDER, 1.5f});
    AddWorldHand(object, {0.1f, -0.15f});

    auto& body = object.Add<RigidBody>();
    // Keeps the star upright while it hops; friction could otherwise set it rolling.
    body.fixedRotation = true;
    body.gravityScale = 2;
    auto& shape = object.Add<CircleCollider>();
    shape.category = collision::PICKUP;
    shape.mask = collision::PLANK;
    shape.bounce = 0.5f;
    shape.friction = STAR_FRICTION;
    auto& pressArea = object.Add<CircleCollider>();
    pressArea.radius = 1;
    pressArea.pickPriority = pick_priority::REWARD;

    object.Add<AudioSource>();
    object.Add<Animator>("intro/star");
    object.Add<TutorialXPStar>().m_appearSound = AudioClip::Load("Sounds/Rewards/StarAppear");
}

}  // namespace

// Must run before anything spawns by these names, which the lessons and Mossling hold as plain
// strings.
void RegisterTutorialTemplates() {
    Template::Register(TUTORIAL_PLANK, BuildPlank);
    Template::Register(TUTORIAL_LADDER, BuildLadder);
    Template::Register(TUTORIAL_WHEEL, BuildWheel);
    Template::Register(TUTORIAL_STAR, BuildStar);
}

void MakeLoosePlank(Object& object) {
    // Before the plank: while it is carried, all of it is drawn in the order of its making.
    AddSprig(object, "house/parts/sprig_2", {-1.4f, -0.24f});
    AddSprig(object, "house/parts/sprig_1", {-0.75f, -0.24f}, 0.85f);
    AddSprig(object, "house/parts/sprig_3", {0.8f, -0.24f}, 0.9f);
    AddSprig(object, "house/parts/sprig_0", {1.4f, -0.24f});
    object.Add<SpriteRenderer>("house/parts/plank", layers::PLANKS);
}

Object& AddWorldHand(Object& parent, Vec2 position) {
    Object& hand = AddProp(parent, "ui/hints/hand", {{position, 0}, UI_LAYER, HAND_ORDER, HAND_SCALE}).GetObject();
    // AddProp has named it "hand", after the end of the sprite's path.
    hand.SetName("Hand");
    hand.SetActive(false);
    return hand;
}

}  // namespace content
