/*
 * Registers the functions that fill an empty object as a plank, a ladder, a puff of particles or a
 * piece of furniture. Planks and ladders differ in their looks and colliders, but share the chips,
 * the sound and the Platform component, and each gets two joints. Furniture is built from the rows
 * of one table, so a new piece of a known kind needs no code here. The measures count from the
 * object's origin, which lies on the top of a plank but in the middle of a ladder.
 */
#include <fmt/core.h>

#include "content/house/Furniture.h"
#include "content/house/House.h"
#include "content/kit/Props.h"
#include "game/screens/economy/BarSpritePicker.h"
#include "game/shell/Config.h"
#include "game/world/house/Platform.h"
#include "game/world/items/Leaf.h"
#include "game/world/items/OnOff.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/base/Random.h"
#include "platform/render/text/TextRenderer.h"

namespace content {

namespace {

constexpr Vec2 PLANK_SIZE{3.9f, 0.34f};
constexpr Vec2 LADDER_SIZE{0.9f, 3.4f};

/// A ladder's origin lies this far to the left of its joints, and every saved house relies on that.
constexpr float LADDER_SHIFT = 0.03f;

// One area serves all pieces, whatever their size. Between 0.1 and 0.25 it overlaps the press area
// of the plank below, and there the pick priority decides.
constexpr Rect FURNITURE_PRESS_AREA{{-1.4f, 0.1f}, {1.4f, 2.5f}};

/// A plank alone is too thin for a small finger.
constexpr Rect PLANK_PRESS_AREA{{-PLANK_SIZE.x / 2, -0.65f}, {PLANK_SIZE.x / 2, 0.25f}};

// The areas are given by their corners, the collider wants a centre and a size. PLANK_PRESS_AREA
// becomes an offset of {0, -0.2} and a size of {3.9, 0.9}.
BoxCollider& AddBox(Object& object, const Rect& area, int pickPriority) {
    auto& box = object.Add<BoxCollider>();
    box.offset = area.Center();
    box.size = area.Size();
    box.pickPriority = pickPriority;
    return box;
}

SnapPos& AddEnd(Object& platform, std::string name, Vec2 position) {
    Object& end = platform.AddChild(std::move(name), {position, 0});
    // A dot shows where the joint lies, in debug mode only.
    if (Config::DEBUG) end.Add<SpriteRenderer>("particles/dot", layers::PARTICLES).color = palette::CORAL;
    return end.Add<SnapPos>();
}

void AddLeaf(Object& platform, Vec2 position, float size) {
    constexpr float MAX_TILT = 15;  // degrees
    Object& object = platform.AddChild("Leaf", {position, 0});
    object.SetLocalRotation({0, 0, Random::Range(-MAX_TILT, MAX_TILT)});
    // It starts without a sprite, because the leaf has its own list of looks to choose from.
    object.Add<SpriteRenderer>(SpriteId(), layers::LEAVES);

    auto& leaf = object.Add<Leaf>();
    // Sprigs 0 and 1 stand here twice to come up more often: in an even draw each has two chances
    // in six, the others one.
    static const std::vector<SpriteId> LOOKS{"house/parts/sprig_0", "house/parts/sprig_0", "house/parts/sprig_1",
                                             "house/parts/sprig_1", "house/parts/sprig_2", "house/parts/sprig_3"};
    leaf.leafSprites = LOOKS;
    leaf.randomlyFlipOnX = true;
    leaf.randomizePosition = true;
    leaf.maxDistanceInsideSphere = 0.1f;
    leaf.randomizeScale = true;
    // A plank's leaves of size 1 end up between 0.8 and 1.05, a ladder's of size 0.6 between 0.48
    // and 0.63.
    leaf.minScale = 0.8f * size;
    leaf.maxScale = 1.05f * size;
    leaf.spawnDelayCeiling = 0.25f;
}

/// What planks and ladders have in common. Chips and leaves fly off `area`.
Platform& AddPlatform(Object& object, const Rect& area) {
    const ParticleDef chips{
        .sprites = {"particles/leaflet", "particles/leaflet", "particles/chip", "particles/puff"},
        .count = 20,
        .origin = area,
        .speed = {1.5f, 3.5f},
        .lifetime = {0.6f, 1},
        .scale = {0.7f, 1.1f},
        .gravity = 2.5f,
        .drag = 3,
    };
    object.AddChild("Particles").Add<ParticleSystem>(chips, layers::PARTICLES);

    auto& platform = object.Add<Platform>();
    platform.putAudioClip = AudioClip::Load("Sounds/Items/PlankPlacing");
    // Outside debug mode `textMesh` stays unset, so code that writes to it has to check first.
    if (Config::DEBUG) {
        platform.textMesh = object.AddChild("Label");
        platform.textMesh->Add<TextRenderer>().sortingLayer = layers::PARTICLES;
    }
    return platform;
}

void BuildPlank(Object& object) {
    // Before the plank: while it is carried, all of it is drawn in the order of its making.
    for (const float x : {-1.5f, -0.85f, 0.8f, 1.5f}) AddLeaf(object, {x, -0.24f}, 1);
    object.Add<SpriteRenderer>(SpriteId(), layers::PLANKS);
    object.Add<BarSpritePicker>().barSprites = {"house/parts/plank"};

    // The board hangs below the origin, so y = 0 is the surface that animals walk on and the
    // height of both joints.
    const Rect board{{-PLANK_SIZE.x / 2, -PLANK_SIZE.y}, {PLANK_SIZE.x / 2, 0}};
    BoxCollider& floor = AddBox(object, board, pick_priority::PLATFORM);
    floor.category = collision::PLANK;
    // Only animals and pickups meet the floor. Other planks do not, so they can be laid end to
    // end.
    floor.mask = collision::ANIMAL | collision::PICKUP;
    floor.oneWay = true;
    // The second box is for fingers: 0.9 high where the board has 0.34. The floor keeps its true
    // thickness, or animals would stand above the wood.
    AddBox(object, PLANK_PRESS_AREA, pick_priority::PLATFORM);

    Platform& platform = AddPlatform(object, board);
    platform.snapPos1 = AddEnd(object, "Snap_L", {board.min.x, 0});
    platform.snapPos2 = AddEnd(object, "Snap_R", {board.max.x, 0});
}

void BuildLadder(Object& object) {
    // The rails reach from -0.42 to 0.48 across and from -1.7 to 1.7 in height. Joints, leaves,
    // collider and chips all follow from this rectangle and so keep the shift.
    const Rect rails = Rect::Around({LADDER_SHIFT, 0}, LADDER_SIZE);
    AddProp(object, "house/parts/ladder", {{LADDER_SHIFT, 0, 0}, layers::LADDERS});
    AddLeaf(object, {rails.min.x + 0.1f, 0.7f}, 0.6f);
    AddLeaf(object, {rails.max.x - 0.1f, -0.4f}, 0.6f);
    AddBox(object, rails, pick_priority::PLATFORM);

    Platform& platform = AddPlatform(object, rails);
    platform.snapPos1 = AddEnd(object, "Snap_T", {LADDER_SHIFT, rails.max.y});
    platform.snapPos2 = AddEnd(object, "Snap_B", {LADDER_SHIFT, rails.min.y});
}

void BuildPutParticles(Object& object) {
    const ParticleDef puffs{
        .sprites = {"particles/puff", "particles/sparkle", "particles/star"},
        .colors = {WHITE, palette::CREAM, palette::GOLD},
        .count = 18,
        .origin = {{-1.2f, 0}, {1.2f, 0.4f}},
        .direction = {10, 170},
        .speed = {2, 5},
        .scale = {0.6f, 1.1f},
        .drag = 3.5f,
    };
    object.Add<ParticleSystem>(puffs, layers::PARTICLES);
}

// Whatever is not caught by the first three lines becomes an OnOff. A new FurnitureKind therefore
// needs a line of its own here.
InteractiveTreeObject& AddKind(Object& object, const Furniture& piece) {
    if (piece.kind == FurnitureKind::Sofa) return object.Add<Sofa>();
    if (piece.kind == FurnitureKind::Static) return object.Add<StaticTreeObject>();
    if (piece.kind == FurnitureKind::Animated) return object.Add<AnimatedTreeObject>();

    auto& onOff = object.Add<OnOff>();
    // These two go by the piece's name, as in "LampOn" and "LampOff". The sound that every kind
    // has goes by `interaction` instead.
    onOff.onAudioClip = AudioClip::Load(fmt::format("Sounds/Items/{}On", piece.name));
    onOff.offAudioClip = AudioClip::Load(fmt::format("Sounds/Items/{}Off", piece.name));
    onOff.audioLoops = piece.audioLoops;
    return onOff;
}

void BuildFurniture(Object& object, const Furniture& piece) {
    object.Add<SkeletonAnimation>(piece.Skeleton(), layers::FURNITURE);
    object.Add<RenderSeparator>();
    AddBox(object, FURNITURE_PRESS_AREA, pick_priority::FURNITURE);
    // AddKind returns the common base, so this one line gives the sound to all four kinds.
    AddKind(object, piece).interactionAudioClip =
        AudioClip::Load(fmt::format("Sounds/Items/InteractiveObjects (SFX and VO)/QZR_obj_int_{}", piece.interaction));
}

}  // namespace

void RegisterHouseTemplates() {
    Template::Register(Platform::HORIZONTAL_TEMPLATE, BuildPlank);
    Template::Register(Platform::VERTICAL_TEMPLATE, BuildLadder);
    Template::Register("Particles/PutParticles", BuildPutParticles);
    for (const Furniture& piece : FURNITURE) {
        // The capture by reference outlives this function because FURNITURE is a constant of the
        // whole program. Rows from a local table would dangle.
        Template::Register(piece.TemplatePath(), [&piece](Object& object) { BuildFurniture(object, piece); });
    }
}

}  // namespace content
