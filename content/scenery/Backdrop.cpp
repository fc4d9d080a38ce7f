/*
 * Sets up the scenery in layers of depth: a sky that hangs on the camera, two fields of drifting
 * clouds, strips of land with things strewn over them, and a tree stacked from equal tiers. The
 * placing is computed from indices and not from random numbers, so the land comes out the same at
 * each start. Depth matters throughout, as it sorts the land; the tables and the depth formula in
 * `AddScatter` have to agree. The cloud template must be registered under the name that the cloud
 * fields ask for.
 */
#include "content/scenery/Backdrop.h"

#include "content/kit/Props.h"
#include "game/screens/scenery/Clouds.h"
#include "game/screens/scenery/EnvironmentTree.h"

namespace content {

namespace {

constexpr const char* CLOUD_TEMPLATE = "Scenery/Cloud";

constexpr float SKY_DISTANCE = 100;
// The gradient is made this many times as wide as the view is high, so windows up to 8:1 stay
// covered.
constexpr float WIDEST_ASPECT = 8;

/// How far past the camera's own reach the widest window sees, at the depth of the farthest hills.
constexpr float LAND_MARGIN = 48;

/// A strip that tiles sideways, and the plain colour that continues it downwards until the next one hides it.
struct Band {
    const char* sprite;
    float y;
    // Larger is farther away.
    float z;
    float scale;
    // The width in the world with `scale` already applied, because `AddBand` steps by it as it is.
    // The far hills have 40 at a scale of 2.5, which is 16 before scaling.
    float tileWidth;
    float plainFrom;
    float plainTo;
    Color plain;
};

// From far to near. Each plain colour has to reach below the top of the next band, or a gap opens
// between them: the far hills are filled from -3 to -7, and the middle ones start at -3.7.
constexpr Band BANDS[] = {
    {"scenery/hills/far", -3.0f, 11.25f, 2.5f, 40, -3.0f, -7, Rgb(0xd0eed6)},
    {"scenery/hills/middle", -3.7f, 7.5f, 2, 32, -3.7f, -7, Rgb(0xbfe8b9)},
    {"scenery/hills/near", -4.2f, 3.75f, 1.5f, 24, -4.2f, -7, Rgb(0x8fd284)},
    {"scenery/meadow/ground", -4.3f, 0.8f, 1, 12, -6.7f, -9.3f, Rgb(0x6cbf55)},
    {"scenery/meadow/verge", -9.3f, 0.62f, 1, 8, -9.3f, -13, Rgb(0x55ad50)},
};

/// Things that lie about on the meadow, one for each `spacing` units of its length.
struct Scatter {
    const char* sprite;
    float spacing;
    float highest;
    float lowest;
};

constexpr Scatter SCATTERS[] = {
    {"scenery/meadow/bush_0", 11, -4.35f, -4.5f},   {"scenery/meadow/bush_1", 8, -4.4f, -4.6f},
    {"scenery/meadow/flowers_0", 5, -5.2f, -8.2f},  {"scenery/meadow/flowers_1", 5.5f, -5.2f, -8.2f},
    {"scenery/meadow/mushrooms", 13, -5.4f, -7.5f}, {"scenery/meadow/stones", 12, -5.6f, -8},
    {"scenery/meadow/patch", 4, -7, -8.4f},
};

// Just in front of the verge at 0.62, the nearest band.
constexpr float TREE_Z = 0.6f;
constexpr float TREE_FOOT = -4.9f;
constexpr float TRUNK_START = -1.95f;
// Two lengths make up one tier, so the trunk runs on without a break: the pieces of the first tier
// start at -1.95 and 3.15, and the next tier's at 8.25.
constexpr float TRUNK_LENGTH = TIER_HEIGHT / 2;

struct Clump {
    const char* sprite;
    Vec2 position;
    bool mirrored = false;
};

/// From back to front.
constexpr Clump CROWN[] = {
    {"scenery/tree/crown_0", {0, 9.6f}},
    {"scenery/tree/crown_1", {-2.1f, 8.5f}},
    {"scenery/tree/crown_1", {2.1f, 8.6f}, true},
    {"scenery/tree/crown_0", {0, 7.3f}},
    {"scenery/tree/crown_1", {-3.9f, 7.05f}, true},
    {"scenery/tree/crown_1", {3.9f, 7}},
};

/// The orders within the scenery layer. The land has the lowest, and is sorted by its depth.
enum TreeOrder { Boughs = 1, Trunk, Foot, Foliage };

/// Steps of an irrational length fill 0 to 1 evenly without ever looking regular, and alike at every start.
float Spread(int index, float step) {
    // With the golden ratio as step, indices 1, 2 and 3 give about 0.62, 0.24 and 0.85.
    return Repeat(float(index) * step, 1);
}

// Spreads `count` clouds over the heights from `bottom` to `top`, with the field's object in the
// middle.
void AddCloudField(Scene& scene, std::string name, float bottom, float top, int count) {
    constexpr float SCALE = 1.6f;
    constexpr float HALF_WIDTH = 200;
    constexpr float NEAREST = 13;

    Object& field = scene.Add(std::move(name), {0, (bottom + top) / 2, NEAREST});
    field.SetLocalScale(Vec3(SCALE));
    auto& maker = field.Add<CloudMaker>();
    maker.cloudSprites = {"scenery/sky/cloud_0", "scenery/sky/cloud_1", "scenery/sky/cloud_2", "scenery/sky/cloud_3"};
    maker.cloudTemplate = CLOUD_TEMPLATE;
    maker.cloudCount = count;
    // The spreads are in the field's own units, which its scale enlarges, so they are divided by
    // it: 200 / 1.6 = 125. For heights from 2 to 14 the vertical spread is 6 / 1.6 = 3.75 around
    // 8.
    maker.m_cloudSpreadX = HALF_WIDTH / SCALE;
    maker.m_cloudSpreadY = (top - bottom) / 2 / SCALE;
}

void AddBand(Object& land, const Band& band, float reach) {
    constexpr float OVERLAP = 0.03f;
    auto& plain = land.AddChild("Plain", {0, 0, band.z}).Add<SpriteRenderer>(SpriteId(), layers::SCENERY);
    // Reaches slightly up behind the strip, so that no thin line of sky shows where the two meet.
    plain.area = Rect{{-reach, band.plainTo}, {reach, band.plainFrom + OVERLAP}};
    plain.color = band.plain;

    // Rounded up to cover the whole reach. A reach of 60 with tiles of 24 gives 3, hence seven
    // tiles from -72 to 72.
    const int tiles = int(std::ceil(reach / band.tileWidth));
    for (int tile = -tiles; tile <= tiles; ++tile) {
        AddProp(land, band.sprite, {{float(tile) * band.tileWidth, band.y, band.z}, layers::SCENERY, 0, band.scale});
    }
}

void AddScatter(Object& land, const Scatter& scatter, float reach) {
    constexpr float FARTHEST = 0.75f;
    constexpr float DEPTH_PER_UNIT_DOWN = 0.02f;
    const int count = int(reach / scatter.spacing);
    for (int i = -count; i < count; ++i) {
        // The children already on the land shift the index, so each kind starts elsewhere in the
        // sequence. With `i` alone, all kinds would have the same pattern of offsets.
        const int index = i + int(land.Children().size());
        // Keeps each thing within its own stretch: with a spacing of 8, number 3 lands between 24
        // and 32. Height uses another step than `x`, or the things would line up in slanting rows.
        const float x = (float(i) + Spread(index, std::numbers::phi_v<float>)) * scatter.spacing;
        const float y = Lerp(scatter.highest, scatter.lowest, Spread(index, std::numbers::sqrt2_v<float>));
        // What stands lower on the meadow is nearer and covers what is behind it. The heights in
        // the table give depths from about 0.76 to 0.68, which stay between the ground at 0.8 and
        // the verge at 0.62. New heights have to keep within these.
        const float z = FARTHEST - (TREE_FOOT - y) * DEPTH_PER_UNIT_DOWN;
        AddProp(land, scatter.sprite, {.position = {x, y, z}, .layer = layers::SCENERY, .mirrored = i % 2 == 0});
    }
}

void AddTier(Object& tree, float y) {
    AddProp(tree, "scenery/tree/bough", {{0, y + 3.5f, 0}, layers::SCENERY, Boughs});
    // The same bough mirrored and slightly higher, so the two sides don't match exactly.
    AddProp(tree, "scenery/tree/bough", {{0, y + 3.65f, 0}, layers::SCENERY, Boughs, 1, true});
    for (const float up : {0.0f, TRUNK_LENGTH}) {
        AddProp(tree, "scenery/tree/trunk", {{0, y + TRUNK_START + up, 0}, layers::SCENERY, Trunk});
    }
    for (const Clump& clump : CROWN) {
        AddProp(tree, clump.sprite, {Vec3(clump.position + Vec2(0, y), 0), layers::SCENERY, Foliage, 1, clump.mirrored})
            .GetObject()
            .Add<Sway>(SwayDef{.seconds = 6, .angle = 1.1f});
    }
}

}  // namespace

void RegisterSceneryTemplates() {
    Template::Register(CLOUD_TEMPLATE, [](Object& cloud) {
        cloud.Add<SpriteRenderer>(SpriteId(), layers::SKY).color = WithAlpha(WHITE, 0.92f);
        cloud.Add<Cloud>();
    });
}

void AddSky(Scene& scene, Camera& camera) {
    // Measured at the sky's own distance, where the view is at its tallest for what hangs there,
    // so that the gradient fills it from top to bottom.
    const float halfHeight = camera.HalfExtentAt(SKY_DISTANCE).y;
    Object& sky = camera.GetObject().AddChild("Sky", {0, 0, SKY_DISTANCE});
    AddProp(sky, "scenery/sky/gradient", {.layer = layers::SKY}).area =
        Rect::Around({}, Vec2(WIDEST_ASPECT, 1) * (2 * halfHeight));

    // Glow, rays and disc share this one definition and so stay centred on each other while they
    // turn and sway separately.
    const PropDef sun{{78, 26, 0}, layers::SKY, 0, 11};
    AddProp(sky, "scenery/sky/sun_glow", sun);
    AddProp(sky, "scenery/sky/sun_rays", sun).GetObject().Add<Sway>(SwayDef{.spin = -6});
    AddProp(sky, "scenery/sky/sun", sun).GetObject().Add<Sway>(SwayDef{.seconds = 5, .angle = 5});

    // Closer together where the house begins, so that its first view is never bare.
    AddCloudField(scene, "LowClouds", 2, 14, 60);
    // Begins where the low field ends. It has 240 clouds for 154 units of height, about 1.6 for
    // each, against 5 in the low field.
    AddCloudField(scene, "HighClouds", 14, 168, 240);
}

void AddLand(Scene& scene, float reach) {
    Object& land = scene.Add("Land");
    for (const Band& band : BANDS) AddBand(land, band, reach + LAND_MARGIN);
    for (const Scatter& scatter : SCATTERS) AddScatter(land, scatter, reach + LAND_MARGIN);
}

Object& AddGreatTree(Scene& scene, float height) {
    Object& tree = scene.Add("GreatTree", {0, 0, TREE_Z});
    AddProp(tree, "scenery/tree/base", {{0, TREE_FOOT, 0}, layers::SCENERY, Foot});
    // A height of 25 gives tiers at 0, 10.2 and 20.4. The comparison includes equality, so a
    // height of 0 still gets the first tier.
    for (int tier = 0; float(tier) * TIER_HEIGHT <= height; ++tier) AddTier(tree, float(tier) * TIER_HEIGHT);

    auto& birds = tree.Add<AudioSource>();
    birds.clip = AudioClip::Load("Sounds/Ambience/Birdsong");
    birds.loop = true;
    birds.playOnStart = true;
    tree.Add<EnvironmentTree>();
    return tree;
}

}  // namespace content
