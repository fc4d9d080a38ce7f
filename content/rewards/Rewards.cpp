/*
 * Describes how pickups and gift boxes are put together and registers each recipe as a template
 * under a name. The manager at the end receives the box templates by those same names, along with
 * the furniture that may be inside. A box is driven by its animator: named events in the animation
 * call the methods of the box for sounds, layers and bonuses. Object names such as "Lid" or
 * "Confetti" therefore belong to the contract with the animations and can't be changed here alone.
 */
#include "content/rewards/Rewards.h"

#include "content/house/Furniture.h"
#include "content/kit/Props.h"
#include "game/world/rewards/RewardsManager.h"
#include "platform/base/Log.h"

namespace content {

namespace {

constexpr const char* GIFT_BOX = "Rewards/GiftBox";
constexpr const char* CHEST = "Rewards/Chest";
constexpr const char* DIAMOND_BOX = "Rewards/DiamondBox";

constexpr Color STAR_GLOW = Rgb(0xffe27a);
constexpr Color DIAMOND_GLOW = Rgb(0xbdefff);

// "GiftOpen" becomes "Sounds/Rewards/GiftOpen". The name is appended because a `string_view` can't
// simply be added to a string with a plus in older standards.
AudioClip RewardSound(std::string_view name) {
    return AudioClip::Load(std::string("Sounds/Rewards/").append(name));
}

/// Under the name by which the animator knows it.
SpriteRenderer& AddPart(Object& parent, std::string name, SpriteId sprite, const PropDef& def) {
    SpriteRenderer& part = AddProp(parent, std::move(sprite), def);
    part.GetObject().SetName(std::move(name));
    return part;
}

// `area` is measured from the parent, so the twinkles stay around the picture when the parent
// moves.
void AddTwinkles(Object& parent, const Rect& area, int count, SortingLayer layer, int order) {
    const ParticleDef twinkles{
        .sprites = {"particles/sparkle"},
        .colors = {WHITE, palette::CREAM},
        .count = count,
        .emitSeconds = 1.6f,
        .loop = true,
        .origin = area,
        .direction = {60, 120},
        .speed = {0.2f, 0.6f},
        .lifetime = {0.5f, 0.7f},
        .scale = {0.5f, 0.9f},
    };
    parent.AddChild("Twinkles").Add<ParticleSystem>(twinkles, layer, order).playOnStart = true;
}

// Pickups

/// With the force of the pop, this lifts it to just below the storey above.
constexpr float PICKUP_MASS = 1.6f;
constexpr float PICKUP_SCALE = 1.15f;
constexpr float PICKUP_RADIUS = 0.4f;
// Wider than the picture's 0.4, so that a press slightly beside a small pickup still counts.
constexpr float PICKUP_PRESS_RADIUS = 0.65f;
constexpr float PICKUP_FOOT_RADIUS = 0.15f;

// Splits a pickup into three: the pictures under "Look", a large circle that takes presses, and a
// small one at the bottom that meets the planks. The physics body on the object itself carries
// them together.
template <class Pickup>
void BuildPickup(Object& object, SpriteId sprite, Color glow, std::string_view appearSound) {
    Object& look = object.AddChild("Look");
    // The orders put the halo at -1 behind the picture at 10, and the twinkles at 11 in front of
    // both.
    SpriteRenderer& halo = AddPart(look, "Halo", "rewards/pickups/halo", {{}, layers::REWARDS, -1, 0.55f});
    halo.color = WithAlpha(glow, 0.6f);
    AddPart(look, "Picture", std::move(sprite), {{}, layers::REWARDS, 10, PICKUP_SCALE});
    AddTwinkles(look, Rect::Around({}, Vec2(2 * PICKUP_RADIUS)), 4, layers::REWARDS, 11);

    auto& body = object.Add<RigidBody>();
    body.mass = PICKUP_MASS;
    // The foot sits below the middle of the body. If the body could roll, the foot would turn to
    // the side and the picture would tip over with it.
    body.fixedRotation = true;
    auto& pressArea = object.Add<CircleCollider>();
    pressArea.radius = PICKUP_PRESS_RADIUS;
    pressArea.pickPriority = pick_priority::REWARD;

    // The foot's centre is at 0.15 - 0.4 = -0.25, and its own radius takes it down to -0.4. That
    // is `PICKUP_RADIUS`, so the foot ends where the picture is taken to end. Changing either
    // radius keeps this true.
    auto& foot = object.AddChild("Foot", {0, PICKUP_FOOT_RADIUS - PICKUP_RADIUS, 0}).Add<CircleCollider>();
    foot.radius = PICKUP_FOOT_RADIUS;
    foot.category = collision::PICKUP;
    // Planks are the one thing in the mask, so pickups don't ask to collide with each other.
    foot.mask = collision::PLANK;
    foot.bounce = 0.35f;
    // Leaves the presses to the larger circle on the object.
    foot.pickable = false;

    object.Add<AudioSource>();
    object.Add<Animator>("rewards/pickup");
    object.Add<Pickup>().appearSound = RewardSound(appearSound);
}

// Gifts

constexpr float BOX_SCALE = 1.15f;
constexpr Vec2 BOX_PRESS_SIZE{1.9f, 1.9f};

// The chest's look is filled in by position, so the order of these fields matters: moving one can
// give a height to the wrong part.
struct BoxLook {
    // A sprite of rewards/gifts for each look.
    std::vector<std::string> hulls;
    std::vector<std::string> tops;
    std::vector<std::string> ribbons;

    // Above the plank.
    float topHeight = 0.76f;
    // May be lower than `topHeight`, which makes the ribbon a clasp that is drawn in front of the
    // top.
    float ribbonHeight = 1.05f;

    Color glow = STAR_GLOW;
    std::string_view openingSound = "GiftOpen";
};

// The part starts with an empty sprite and carries the list to choose from: "hull_1" becomes
// "rewards/gifts/hull_1". The lists for hull, top and ribbon should be equally long and in the
// same order, so that one look has its sprite in each.
GiftBox::Part AddBoxPart(Object& parent, std::string name, const std::vector<std::string>& ids, float height,
                         int order) {
    GiftBox::Part part{AddPart(parent, std::move(name), {}, {{0, height, 0}, layers::GIFTS, order}), {}};
    for (const std::string& id : ids) part.sprites.emplace_back("rewards/gifts/" + id);
    return part;
}

// The halo and rays have negative orders and lie behind the hull at 0, while the twinkles at 5
// pass in front of the badge at 4.
void AddGlow(Object& body, Color color) {
    Object& glow = body.AddChild("Glow");
    AddPart(glow, "Halo", "rewards/pickups/halo", {{}, layers::GIFTS, -3, 1.2f}).color = color;
    SpriteRenderer& rays = AddPart(glow, "Rays", "rewards/pickups/rays", {{}, layers::GIFTS, -2});
    rays.color = color;
    rays.GetObject().Add<Sway>(SwayDef{.seconds = 3, .scale = 0.06f, .spin = -20});
    AddTwinkles(glow, Rect::Around({}, BOX_PRESS_SIZE), 8, layers::GIFTS, 5);
}

/// It plays when the animator switches its object on.
void AddBurst(Object& parent, std::string name, const ParticleDef& def) {
    Object& burst = parent.AddChild(std::move(name));
    burst.Add<ParticleSystem>(def, layers::PARTICLES).playOnStart = true;
    burst.SetActive(false);
}

void AddBursts(Object& object) {
    AddBurst(object, "Dust",
             {.sprites = {"particles/puff"},
              .colors = {WHITE, palette::CREAM},
              .count = 10,
              .origin = {{-0.8f, 0}, {0.8f, 0.1f}},
              .direction = {0, 180},
              .speed = {1, 2.5f},
              .scale = {0.5f, 0.9f},
              .drag = 4});
    AddBurst(object, "Confetti",
             {.sprites = {"particles/confetti", "particles/confetti", "particles/star", "particles/heart"},
              .colors = {palette::CORAL, palette::GOLD, palette::MINT, palette::PLUM, palette::SKY},
              .count = 44,
              .origin = {{-0.4f, 0.6f}, {0.4f, 1}},
              .direction = {15, 165},
              .speed = {3, 9},
              .lifetime = {0.6f, 0.9f},
              .scale = {0.6f, 1.1f},
              .spin = {-400, 400},
              .gravity = 4,
              .drag = 3});
}

// Builds one kind of box. The component is made early because the later steps store their parts in
// it, and the animator is tied to it last.
template <class Box>
void BuildBox(Object& object, const BoxLook& look) {
    auto& pressArea = object.Add<BoxCollider>();
    pressArea.size = BOX_PRESS_SIZE;
    // The object's origin is at the foot of the box. Half of 1.9 as offset makes the press area
    // run from 0 up to 1.9 instead of reaching below the plank.
    pressArea.offset = {0, BOX_PRESS_SIZE.y / 2};
    pressArea.pickPriority = pick_priority::REWARD;
    object.Add<AudioSource>();
    auto& animator = object.Add<Animator>("rewards/gift");

    auto& gift = object.Add<Box>();
    gift.appearSound = RewardSound("GiftAppear");
    gift.jumpingSound = RewardSound("GiftJump");
    gift.landingSound = RewardSound("GiftLand");
    gift.openingSound = RewardSound(look.openingSound);

    Object& body = object.AddChild("GiftBody", {0, 0.8f, 0});
    body.Add<GiftBody>();
    AddGlow(body, look.glow);

    // Switched off, the furniture inside neither shows nor takes a press.
    gift.treeObjectParent = object.AddChild("Content");
    gift.treeObjectParent->SetActive(false);

    Object& box = object.AddChild("Box");
    box.SetLocalScale(Vec3(BOX_SCALE));
    gift.hull = AddBoxPart(box, "Hull", look.hulls, 0, 0);
    Object& lid = box.AddChild("Lid", {0, look.topHeight, 0});
    // For the gift box 1.05 is above 0.76, so the ribbon gets order 1, between the hull at 0 and
    // the top at 2. For the chest 0.58 is below 0.62, so its lock gets order 3 and shows in front
    // of the lid.
    const bool ribbonIsAClasp = look.ribbonHeight < look.topHeight;
    // The heights are given from the plank, but the ribbon is a child of the lid, so the lid's
    // height is taken off: 1.05 - 0.76 = 0.29. Ribbon and top then move with the lid.
    gift.ribbon = AddBoxPart(lid, "Ribbon", look.ribbons, look.ribbonHeight - look.topHeight, ribbonIsAClasp ? 3 : 1);
    gift.top = AddBoxPart(lid, "Top", look.tops, 0, 2);
    AddPart(box, "AdBadge", "ui/badges/ad", {{0.58f, 0.3f, 0}, layers::GIFTS, 4});
    AddBursts(object);

    // The strings are event names and have to match those in "rewards/gift". The methods are named
    // through `GiftBox`, so one chain serves the different boxes.
    animator.On("PlayJumpingClip", gift, &GiftBox::PlayJumpingClip)
        .On("PlayLandingClip", gift, &GiftBox::PlayLandingClip)
        .On("OnFinishedAppearing", gift, &GiftBox::OnFinishedAppearing)
        .On("RenderInRewardsLayer", gift, &GiftBox::RenderInRewardsLayer)
        .On("PlayOpeningClip", gift, &GiftBox::PlayOpeningClip)
        .On("OnFinishedOpening", gift, &GiftBox::OnFinishedOpening);
    // Decided while compiling, because a plain `GiftBox` can't be handed to a method of
    // `BonusBox`.
    if constexpr (std::derived_from<Box, BonusBox>) animator.On("SpawnBonuses", gift, &BonusBox::SpawnBonuses);
}

}  // namespace

void RegisterRewardTemplates() {
    Template::Register(XPStar::TEMPLATE, [](Object& object) {
        BuildPickup<XPStar>(object, "rewards/pickups/star", STAR_GLOW, "StarAppear");
    });
    Template::Register(Diamond::TEMPLATE, [](Object& object) {
        BuildPickup<Diamond>(object, "rewards/pickups/diamond", DIAMOND_GLOW, "DiamondAppear");
    });
    Template::Register(GIFT_BOX, [](Object& object) {
        BuildBox<GiftBox>(
            object,
            {{"hull_0", "hull_1", "hull_2"}, {"top_0", "top_1", "top_2"}, {"ribbon_0", "ribbon_1", "ribbon_2"}});
    });
    Template::Register(CHEST, [](Object& object) {
        // By position, after the sprites: lid height, lock height, glow and opening sound. The
        // single sprite in each list means that the chest has one look.
        BuildBox<Chest>(object, {{"chest_hull"}, {"chest_top"}, {"chest_lock"}, 0.62f, 0.58f, STAR_GLOW, "ChestOpen"});
    });
    Template::Register(DIAMOND_BOX, [](Object& object) {
        BuildBox<DiamondBox>(
            object,
            {.hulls = {"diamond_hull"}, .tops = {"diamond_top"}, .ribbons = {"diamond_ribbon"}, .glow = DIAMOND_GLOW});
    });
}

void AddRewardsManager(Scene& scene) {
    auto& manager = scene.Add("RewardsManager").Add<RewardsManager>();
    manager.giftBoxTemplate = GIFT_BOX;
    manager.chestTemplate = CHEST;
    manager.diamondBoxTemplate = DIAMOND_BOX;
    // Furniture that is in the panel is left out, so it does not turn up as a gift. A piece whose
    // `IsInPanel` changes moves in or out of the gifts without an edit here.
    for (const Furniture& piece : FURNITURE) {
        if (!piece.IsInPanel()) manager.giftObjects.emplace_back(piece.TemplatePath());
    }
}

}  // namespace content
