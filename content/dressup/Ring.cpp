/*
 * Builds the turning ring of animals for the dress-up scene, and the template of the padlock that
 * marks an animal for sale. `AddRing` makes the `Carousel` object, a touch area and one child for
 * each default character; small components then correct scale and rotation in the late frame, as
 * the ring turns. The carousel knows the padlock only by its template's path, so
 * `RegisterCarouselLock` has to run before a lock is made.
 */
#include "content/dressup/Ring.h"

#include "content/dressup/Theatre.h"
#include "content/kit/Props.h"
#include "game/shell/Config.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/text/TextRenderer.h"

namespace content {

namespace {

constexpr const char* LOCK_TEMPLATE = "Locks/CarouselDiamondLock";
constexpr float TURN_SECONDS = 0.3f;
// Larger than the painted backdrop of the theatre, which is 28 by 7.2 units, so that a touch
// beside the animals still lands on it.
constexpr Vec2 TOUCH_AREA_SIZE{40, 20};
constexpr Vec2 ANIMAL_SIZE{1.2f, 1.7f};

/// An animal's scale, by how many degrees it stands from the front.
const Curve SCALE_AROUND_RING{{0, 1.42f}, {40, 0.76f, Ease::Linear}, {180, 0.6f}};

/// Makes the animal in front the big one.
class GrowsInFront : public Component {
    // The angle comes from the place in the world, so the ring's turn is already in it. The front
    // is at negative z, where the camera sits: there `atan2` gives 0 and the scale is 1.42, while
    // right at the back it gives 180 and 0.6. `abs` makes the left and right halves alike.
    void OnLateFrame() override {
        const Vec3 place = GetObject().Position();
        GetObject().SetLocalScale(Vec3(SCALE_AROUND_RING.Evaluate(Degrees(std::abs(std::atan2(place.x, -place.z))))));
    }
};

/// Keeps a child of the ring from turning with it.
class StandsStill : public Component {
    // Sets the world rotation, not the local one. Otherwise the flat touch area would stand
    // edge-on to the camera after a quarter turn.
    void OnLateFrame() override { GetObject().SetRotation({}); }
};

/// From behind the animal, so that it hides nothing of what it celebrates.
ParticleSystem& AddBurst(Object& parent) {
    const ParticleDef burst{.sprites = {"particles/sparkle", "particles/star", "particles/sparkle", "particles/heart"},
                            .colors = {palette::GOLD, palette::CORAL, palette::MINT, WHITE, Rgb(0xffe769)},
                            .count = 34,
                            .origin = Rect::Around({}, {0.6f, 1}),
                            .speed = {3, 5.6f},
                            .lifetime = {0.6f, 1.1f},
                            .scale = {0.3f, 0.6f},
                            .gravity = 1,
                            .drag = 3.2f};
    // Half the animal's height up, 1.7 / 2 = 0.85. Nothing plays until an event calls `Play`:
    // `OnDressed` for an animal, "Sparkle" for the padlock.
    return parent.AddChild("Sparkles", {0, ANIMAL_SIZE.y / 2, 0.1f}).Add<ParticleSystem>(burst, layers::ANIMALS);
}

std::vector<AudioClip> MoodSounds(std::initializer_list<const char*> moods) {
    std::vector<AudioClip> clips;
    for (const char* mood : moods) clips.push_back(AudioClip::Load(std::string("Sounds/Characters/Moods/") + mood));
    return clips;
}

// Gives the animal no place on the ring, just its parts. The tilt is the camera's own, so that the
// animal faces it.
void AddAnimal(Object& ring, const std::string& name) {
    Object& object = ring.AddChild(name);
    object.SetLocalRotation(THEATRE_TILT);
    object.Add<SkeletonAnimation>("animal", layers::ANIMALS);
    object.Add<AudioSource>();
    object.Add<GrowsInFront>();
    AddProp(object, "dressup/turntable/pedestal", {.position = {0, 0.02f, 0}, .layer = layers::PLANKS, .scale = 0.85f});

    auto& body = object.Add<BoxCollider>();
    body.size = ANIMAL_SIZE;
    // The box is placed by its middle, so half its height lifts its lower edge to the feet.
    body.offset = {0, ANIMAL_SIZE.y / 2};

    auto& animal = object.Add<CarouselCharacter>();
    animal.m_icon = "cast/" + CharacterApparel::BaseSkinName(name) + "/icon";
    animal.m_wearSound = AudioClip::Load("Sounds/DressUp/Wear");
    animal.m_removeSound = AudioClip::Load("Sounds/DressUp/Remove");
    animal.m_lockedSound = AudioClip::Load(LockBase::REFUSAL_SOUND);
    animal.m_moodAnimationSounds = MoodSounds({"Giggle", "Love", "Cheer"});
    animal.m_dressupMoodAnimationSounds = MoodSounds({"Twirl", "Pose"});
    animal.OnDressed.Subscribe(&AddBurst(object), &ParticleSystem::Play);
}

/// A padlock, a diamond and a number across the animal's tummy, before rays that show when it can be afforded.
void BuildLock(Object& root) {
    // Listed from back to front: the padlock's case comes after the shackle and covers its lower
    // end.
    enum Order { Tag, Price, Shackle, Case };
    const auto at = [](Vec2 position, Order order, float scale) {
        return PropDef{{position, 0}, layers::REWARDS, order, scale};
    };
    Object& body = root.AddChild("Body", {0, 0.27f, 0});
    body.SetLocalScale(Vec3(0.88f));

    SpriteRenderer& rays = AddProp(body.AddChild("Rays"), "rewards/pickups/rays", {{0, 0.6f, 0}, layers::GIFTS});
    rays.color = Rgb(0xfff0a0);
    rays.GetObject().Add<Sway>(SwayDef{.spin = -14});

    Object& tag = body.AddChild("Tag", {0.16f, 0, 0});
    AddProp(tag, "ui/panels/price_tag", at({}, Tag, 1)).area = Rect::Around({}, {1.24f, 0.48f});
    AddProp(tag, "ui/hud/diamond", at({-0.2f, 0.01f}, Price, 0.56f));
    // Starts without text, since the template serves animals of different prices.
    tag.AddChild("Price", {0.25f, 0.02f, 0}).Add<TextRenderer>("", TextStyle{.size = 33}, layers::REWARDS, Price);

    Object& padlock = body.AddChild("Padlock", {-0.54f, 0, 0});
    AddProp(padlock, "ui/badges/lock_shackle", at({0, 0.26f}, Shackle, 1));
    AddProp(padlock, "ui/badges/lock_body", at({}, Case, 1));

    root.Add<Animator>("dressup/lock").On("Sparkle", AddBurst(root), &ParticleSystem::Play);
    root.Add<CarouselDiamondLock>();
}

}  // namespace

void RegisterCarouselLock() {
    Template::Register(LOCK_TEMPLATE, BuildLock);
}

Carousel& AddRing(Scene& scene) {
    Object& ring = scene.Add("Carousel");
    ring.Add<AudioSource>();
    auto& carousel = ring.Add<Carousel>();
    carousel.animationCurve = Ease::QuadOut;
    carousel.singleSpinDuration = TURN_SECONDS;
    carousel.lockTemplate = LOCK_TEMPLATE;
    carousel.m_swipeSound = AudioClip::Load("Sounds/UI/Swipe");

    Object& touchArea = ring.AddChild("TouchArea");
    touchArea.Add<BoxCollider>().size = TOUCH_AREA_SIZE;
    touchArea.Add<StandsStill>();

    // The touch area is a child of the ring as well, so the ring has one child more than there are
    // animals.
    for (const std::string& name : Config::DEFAULT_CHARS) AddAnimal(ring, name);
    return carousel;
}

}  // namespace content
