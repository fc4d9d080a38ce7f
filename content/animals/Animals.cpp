#include "content/animals/Animals.h"

#include "game/screens/animals/Character.h"
#include "game/shell/Config.h"

namespace content {

namespace {

/// Where each first appears, in the order of the shop: a little above the planks of a new house, clear of its ladders,
/// its wheel and each other.
constexpr std::array<Vec2, 9> START_PLACES{{
    {-0.3f, 0.3f},
    {3.5f, 0.3f},
    {-3.5f, 0.3f},
    {3.2f, 3.7f},
    {-3.2f, 3.7f},
    {5, 0.3f},
    {-5, 0.3f},
    {4.8f, 3.7f},
    {-4.8f, 3.7f},
}};

/// Narrow, so that an animal that stands on a plank's very end still has a foot on it.
constexpr Vec2 FEET_SIZE{0.24f, 0.4f};

/// The simulation keeps shapes this far apart.
constexpr float CONTACT_GAP = 0.015f;

/// It stops where it lands.
constexpr float FEET_FRICTION = 40;

constexpr Vec3 MIDDLE{0, 0.8f, 0};
constexpr Vec2 PRESS_SIZE{1.3f, 1.8f};

void BuildAnimal(Object& object, int order) {
    auto& skeleton = object.Add<SkeletonAnimation>("animal", layers::ANIMALS, order);
    object.Add<RigidBody>().fixedRotation = true;

    auto& feet = object.Add<BoxCollider>();
    feet.size = FEET_SIZE;
    feet.offset = {0, FEET_SIZE.y / 2 + CONTACT_GAP};
    feet.category = collision::ANIMAL;
    feet.mask = collision::PLANK;
    feet.friction = FEET_FRICTION;
    feet.pickable = false;

    Object& grip = object.AddChild("Grip", MIDDLE);
    grip.Add<BoneFollower>(skeleton, "middle").followRotation = false;
    auto& pressArea = grip.Add<BoxCollider>();
    pressArea.size = PRESS_SIZE;
    pressArea.offset = {0, PRESS_SIZE.y / 2 - MIDDLE.y};
    pressArea.pickPriority = pick_priority::ANIMAL;

    object.Add<CharacterAnimations>();
    object.Add<Character>().isIdleWhenLoaded = true;
}

}  // namespace

Object& AddAnimals(Scene& scene) {
    Object& animals = scene.Add("Animals");
    for (std::size_t i = 0; i < START_PLACES.size(); ++i) {
        BuildAnimal(animals.AddChild(Config::DEFAULT_CHARS.at(i), {START_PLACES[i], 0}), int(i));
    }
    return animals;
}

}  // namespace content
