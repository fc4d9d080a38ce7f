/*
 * Puts the house into the map scene, together with the blooms on the great tree, the ring of a
 * hold and the trash bin. The tree and its serializer work on one shared parent object,
 * "Platforms". The blooms wait for planks through trigger colliders, and the controls are wired
 * here with their images, sounds and particles. The planks themselves come from templates, which
 * have to be registered before the tree asks for one.
 */
#include "content/house/House.h"

#include "content/kit/Props.h"
#include "content/scenery/Backdrop.h"
#include "game/screens/camera/CameraAudioListener.h"
#include "game/screens/camera/CameraController.h"
#include "game/screens/panels/UISelector.h"
#include "game/screens/panels/UITrashBin.h"
#include "game/shell/Config.h"
#include "game/shell/Sound.h"
#include "game/world/house/BoughsteadSerializer.h"
#include "game/world/house/Tree.h"
#include "game/world/items/GrowthActivator.h"
#include "platform/audio/AudioListener.h"

namespace content {

namespace {

/// Where each tier of the great tree breaks into flower once a plank comes near.
struct Bloom {
    const char* sprite;
    // Measured within one tier. AddBloom adds the height at which the tier starts.
    Vec2 position;
    bool mirrored = false;
};

constexpr Bloom BLOOMS[] = {
    {"house/blooms/spray", {-3.1f, 7.7f}},
    {"house/blooms/spray", {3.1f, 7.8f}, true},
    {"house/blooms/vine", {0, 12.6f}},
};

// The trigger, the mask and the sprite share one object, so all three sit around the same point.
// The activator is handed the mask and the trigger and needs both.
void AddBloom(Object& parent, const Bloom& bloom, float tierHeight) {
    constexpr float REACH = 2.2f;
    constexpr float MASK_SCALE = 3.8f;  // of a disc that is 1.28 across
    constexpr float TREE_FRONT_Z = 0.55f;
    constexpr int BEFORE_THE_FOLIAGE = 10;

    Object& object = parent.AddChild("Bloom", {bloom.position + Vec2(0, tierHeight), TREE_FRONT_Z});
    auto& growth = object.Add<GrowthActivator>();
    growth.mask = object.AddChild("Mask").Add<SpriteMask>("ui/shapes/disc");
    // 3.8 * 1.28 makes a disc 4.86 across. Its radius of 2.43 is a little more than the reach of
    // the trigger.
    growth.mask->GetObject().SetLocalScale({MASK_SCALE, MASK_SCALE, 1});
    // The sprite takes the same mask that the activator holds, so whatever the activator does to
    // the mask shows on the flowers.
    AddProp(object, bloom.sprite, {{}, layers::SCENERY, BEFORE_THE_FOLIAGE, 1, bloom.mirrored}).mask = growth.mask;

    auto& trigger = object.Add<CircleCollider>();
    trigger.radius = REACH;
    trigger.isTrigger = true;
    // This matches the category that BuildPlank gives to a plank's floor. If one changes, the
    // other must too, or the tree stops flowering.
    trigger.mask = collision::PLANK;
    // The disc is 4.4 across and would otherwise catch presses meant for the house around it.
    trigger.pickable = false;
    growth.growthActivationCollider = trigger;
}

/// In the pixels of a canvas, and over it.
ParticleSystem& AddBurst(Object& parent, std::string name, const ParticleDef& def) {
    constexpr int OVER_THE_CARRIED = 101;
    Object& object = parent.AddChild(std::move(name));
    object.SetLocalScale(Vec3(PIXELS_PER_UNIT));
    return object.Add<ParticleSystem>(def, UI_LAYER, OVER_THE_CARRIED);
}

// The selector hangs on the whole canvas and not in the safe area. Its images let touches through,
// since they appear right where a finger is holding.
void AddSelector(const Hud& hud) {
    constexpr float WOBBLE_PIXELS = 28;
    constexpr float PIXELS_PER_CANVAS_UNIT = 83;
    constexpr float USUAL_ASPECT = CanvasDef::LANDSCAPE.x / CanvasDef::LANDSCAPE.y;

    Object& object =
        AddImage(hud.canvas, "Selector", {}, {.sprite = "ui/shapes/hold_track", .raycastTarget = false}).GetObject();
    // The children inherit this scale, so the ring and both bursts shrink along with the track.
    object.SetLocalScale(Vec3(1 / USUAL_ASPECT));
    auto& selector = object.Add<UISelector>();
    // 28 / 83 is about 0.34 canvas units. A finger may wander that far during a hold, which allows
    // for an unsteady small hand.
    selector.touchDeltaErrorThresh = WOBBLE_PIXELS / PIXELS_PER_CANVAS_UNIT;
    // With a fill of 0 nothing of the ring shows at first. It closes clockwise as the amount rises
    // to 1.
    selector.ring = AddImage(object, "Ring", {},
                             {.sprite = "ui/shapes/hold_ring",
                              .color = palette::MINT,
                              .fill = FillMethod::Clockwise,
                              .fillAmount = 0,
                              .raycastTarget = false});
    selector.confirmSelectionClip = AudioClip::Load("Sounds/UI/HoldConfirm");
    selector.discardSelectionClip = AudioClip::Load("Sounds/UI/HoldDiscard");
    selector.confirmParticles = AddBurst(object, "Confirmed",
                                         {.sprites = {"particles/star", "particles/sparkle"},
                                          .colors = {palette::GOLD, palette::MINT, WHITE},
                                          .count = 14,
                                          .speed = {3.5f, 5},
                                          .scale = {0.6f, 0.9f},
                                          .drag = 4});
    selector.discardParticles = AddBurst(
        object, "Discarded", {.sprites = {"particles/dot"}, .count = 8, .speed = {1.5f, 2}, .lifetime = {0.25f, 0.4f}});
}

void AddTrashBin(const Hud& hud) {
    // Wide enough that a finger reaches it before the screen's edge begins to pan.
    const RectDef corner{anchor::BOTTOM_RIGHT, {-110, 90}, {170, 170}};
    Object& object = AddTouchArea(hud.safeArea, "TrashBin", corner).GetObject();
    AddImage(object, "Body", {.position = {0, -10}}, {"ui/badges/bin_body"});
    AddSource(object).clip = AudioClip::Load("Sounds/UI/Trash");

    auto& bin = object.Add<UITrashBin>();
    // The lid is an image of its own so that the bin can move it without the body.
    bin.lid = AddImage(object, "Lid", {.position = {0, 36}}, {"ui/badges/bin_lid"}).GetObject();

    // Beside the bin, or they would shrink away with it.
    bin.movedToTrashParticleSystem = AddBurst(AddRect(hud.safeArea, "Sweepings", corner).GetObject(), "Puffs",
                                              {.sprites = {"particles/puff", "particles/puff", "particles/sparkle"},
                                               .count = 16,
                                               .direction = {20, 200},
                                               .speed = {2, 4.5f},
                                               .scale = {0.8f, 1.4f},
                                               .drag = 3.5f});
}

}  // namespace

void AddHouse(Scene& scene, Camera& camera) {
    camera.GetObject().Add<CameraController>().snapToItemCurve = Curve::EaseInOut(0.9f);
    // The ear sits on a child of the camera, so it can be placed apart from the camera and still
    // travels with it.
    Object& ear = camera.GetObject().AddChild("AudioListener");
    ear.Add<AudioListener>();
    ear.Add<CameraAudioListener>();

    Object& house = scene.Add("Tree");
    Object& platforms = house.AddChild("Platforms");
    auto& tree = house.Add<Tree>();
    tree.rootPlatformTemplate = Platform::HORIZONTAL_TEMPLATE;
    // This must be the parent that the serializer gets below. With two different objects, one
    // would look for planks where the other never put them.
    tree.platformsParent = platforms;
    house.Add<BoughsteadSerializer>().treeParent = platforms;

    Object& blooms = scene.Add("Blooms");
    // A tier that starts exactly at the top of the world still gets its blooms. Those of the last
    // tier may lie above that edge, as the vine sits 12.6 over the start of its tier.
    for (float tier = 0; tier <= Config::WorldRect().max.y; tier += TIER_HEIGHT) {
        for (const Bloom& bloom : BLOOMS) AddBloom(blooms, bloom, tier);
    }
}

void AddHouseControls(const Hud& hud) {
    AddTrashBin(hud);
    AddSelector(hud);
}

}  // namespace content
