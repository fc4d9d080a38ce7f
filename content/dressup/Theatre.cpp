/*
 * Paints the theatre around the ring out of flat sprites and sets the camera that looks at it. The
 * stage and the camera share one tilt, so positions on the stage are plain distances from the
 * middle of the view, with `TOP` as the upper edge. The flats all lie at the same depth, and the
 * `Order` they are given decides which covers which. Three small components do the moving: one
 * raises the curtain at the start, one holds the curtains at the edges of the view and one turns
 * the pattern with the ring.
 */
#include "content/dressup/Theatre.h"

#include "content/kit/Props.h"
#include "content/kit/Stage.h"
#include "game/screens/dressup/DressupScene.h"
#include "platform/base/Screen.h"
#include "platform/render/ParticleSystem.h"

namespace content {

namespace {

// The flats stand in the plane that faces the camera through the world's origin. They are measured in units, from the
// middle of the view.
constexpr float CAMERA_DISTANCE = 40;
// Half the height of the view. The field of view is worked out from it, so a change here zooms the
// camera too.
constexpr float TOP = 3.6f;
constexpr float HALF_WIDTH = 14;  // more than any screen shows
constexpr float HORIZON = 0.4f;
constexpr Vec3 VIEW_CENTER{0, 0.12f, 0};  // in the world

constexpr Vec3 TURNTABLE_POSITION{0, -0.2f, 0};
constexpr Vec3 TURNTABLE_SCALE{1, 1.1f, 1};
// With the turntable's own 1.1 the pattern keeps 0.198 of its height. That is close to 0.184, the
// sine of the camera's tilt, which is how flat a level disc looks from there.
constexpr float PATTERN_SQUASH = 0.18f;

constexpr float GLADE_WIDTH = 12.8f;
constexpr float SWAG_WIDTH = 4;
constexpr float VALANCE_WIDTH = 2;
constexpr float CURTAIN_NEAREST = 5.8f;  // any nearer to the middle, and it would hide an animal

// From back to front. A new flat needs its place in this list, because the order of the calls that
// add the flats does not count.
enum Order { Sky, Moon, Glade, Floor, Lights, Garlands, Turntable, Pattern, Beam, Curtains, Valance };

/// Raises the curtain: it comes after the `DressupScene` on its object, so that has started by then.
class OpeningCue : public Component {
    void OnStart() override { GetObject().Require<DressupScene>().ActivateDressup(); }
};

/// Keeps a curtain at its edge of the view: -1 is the left one, 1 the right.
class HangsAtEdge : public Component {
public:
    explicit HangsAtEdge(float side) : m_side(side) {}

private:
    void OnLateFrame() override {
        // `TOP` times the aspect is half the width of the view: 6.4 at 1280x720. At 4:3 it would
        // be 4.8, so the curtain stops at 5.8 and is partly out of sight. Worked out each frame,
        // it follows a window that is resized.
        GetObject().SetLocalPosition({m_side * std::max(TOP * Screen::Aspect(), CURTAIN_NEAREST), TOP, 0});
    }

    float m_side;
};

// Turns a flat about the axis that points at the viewer, by the opposite of the ring's turn about
// its upright axis: 40 degrees there are -40 here.
class TurnsWith : public Component {
public:
    explicit TurnsWith(Object& ring) : m_ring(ring) {}

private:
    void OnLateFrame() override { GetObject().SetLocalRotation({0, 0, -m_ring->LocalRotation().y}); }

    Ref<Object> m_ring;
};

SpriteRenderer& AddFlat(Object& parent, const std::string& sprite, Order order, Vec2 position = {}, float scale = 1) {
    return AddProp(parent, "dressup/" + sprite, {{position, 0}, layers::SCENERY, order, scale});
}

/// The same flat every `step`, across the whole stage.
void AddRepeated(Object& stage, const std::string& sprite, Order order, Vec2 first, float step) {
    // Rounded up, so that the row reaches both ends of the stage. The valance has a step of 2, so
    // 14 / 2 = 7 and `i` runs from -7 to 7: 15 flats.
    const int count = int(std::ceil(HALF_WIDTH / step));
    for (int i = -count; i <= count; ++i) AddFlat(stage, sprite, order, first + Vec2(float(i) * step, 0));
}

void AddGlade(Object& stage) {
    // Sky and floor meet at `HORIZON`, one from 0.4 up to 3.6, the other from -3.6 up to 0.4. The
    // glade is set along that seam.
    AddFlat(stage, "backdrop/sky", Sky).area = Rect{{-HALF_WIDTH, HORIZON}, {HALF_WIDTH, TOP}};
    AddFlat(stage, "backdrop/moon", Moon, {2.5f, 2}, 0.8f).GetObject().Add<Sway>(SwayDef{.seconds = 7, .angle = 5});
    AddRepeated(stage, "backdrop/glade", Glade, {0, HORIZON}, GLADE_WIDTH);
    AddFlat(stage, "backdrop/floor", Floor).area = Rect{{-HALF_WIDTH, -TOP}, {HALF_WIDTH, HORIZON}};
}

void AddGarlands(Object& stage) {
    AddRepeated(stage, "drapes/fairy_lights", Lights, {0, 3.12f}, 2 * SWAG_WIDTH);
    for (const Vec2& hook : {Vec2(-2.35f, 3.6f), Vec2(-1.7f, 3.84f), Vec2(1.7f, 3.7f)})
        AddFlat(stage, "drapes/hanging_star", Lights, hook).GetObject().Add<Sway>(SwayDef{.seconds = 3.2f, .angle = 3});
    // Starts half a step to the side, so that bunting and lights take turns: lights at 0 and 8,
    // bunting at 4 and 12.
    AddRepeated(stage, "drapes/bunting", Garlands, {SWAG_WIDTH, 3.16f}, 2 * SWAG_WIDTH);
}

void AddTurntable(Object& stage, Object& ring) {
    Object& turntable = AddFlat(stage, "turntable/turntable", Turntable, TURNTABLE_POSITION).GetObject();
    turntable.SetLocalScale(TURNTABLE_SCALE);
    // The squash sits on a parent of its own, so that the pattern is turned first and flattened
    // after. On one object, the flattened oval itself would spin.
    Object& top = turntable.AddChild("Top");
    top.SetLocalScale({1, PATTERN_SQUASH, 1});
    AddFlat(top, "turntable/pattern", Pattern).GetObject().Add<TurnsWith>(ring);
}

void AddSpotlight(Object& stage) {
    AddFlat(stage, "drapes/spotlight", Beam, {0, 3.9f}, 1.03f);
    const ParticleDef motes{.sprites = {"particles/sparkle"},
                            .colors = {palette::CREAM},
                            .count = 14,
                            .emitSeconds = 6,
                            .loop = true,
                            .origin = {{-1.5f, -0.4f}, {1.5f, 2.4f}},
                            .direction = {70, 110},
                            .speed = {0.05f, 0.2f},
                            .lifetime = {1.5f, 2.5f},
                            .scale = {0.2f, 0.45f},
                            .spin = {-40, 40},
                            .drag = 0.1f};
    stage.AddChild("Motes").Add<ParticleSystem>(motes, layers::SCENERY, Beam).playOnStart = true;
}

void AddCurtains(Object& stage) {
    for (const float side : {-1.0f, 1.0f}) {
        SpriteRenderer& curtain = AddFlat(stage, "drapes/curtain", Curtains);
        curtain.flipX = side > 0;
        // `AddFlat` leaves both curtains in the middle; this moves them out in the late frame.
        curtain.GetObject().Add<HangsAtEdge>(side);
    }
    AddRepeated(stage, "drapes/valance", Valance, {0, TOP}, VALANCE_WIDTH);
}

}  // namespace

void AddTheatreCamera(Scene& scene) {
    const float tilt = Radians(THEATRE_TILT.x);
    // Back from the middle of the view along the tilted line of sight: about 7.36 up and 39.3
    // towards negative z. The object is then set `CAM_OFFSET` short of the seat, so that adding
    // the offset to its position gives the seat.
    const Vec3 seat = VIEW_CENTER + CAMERA_DISTANCE * Vec3(0, std::sin(tilt), -std::cos(tilt));
    Object& object = scene.Add("DressupScene", seat - DressupScene::CAM_OFFSET);
    object.SetLocalRotation(THEATRE_TILT);

    auto& dressup = object.Add<DressupScene>();
    dressup.mainCam = AddCamera(scene);
    // The angle at which `TOP` just touches the edge of the view from 40 units away: 2 * atan(3.6
    // / 40), about 10.3 degrees.
    dressup.camFov = 2 * Degrees(std::atan(TOP / CAMERA_DISTANCE));
    object.Add<OpeningCue>();
}

void AddTheatre(Scene& scene, Object& ring) {
    Object& stage = scene.Add("Theatre", VIEW_CENTER);
    stage.SetLocalRotation(THEATRE_TILT);
    AddGlade(stage);
    AddGarlands(stage);
    AddTurntable(stage, ring);
    AddSpotlight(stage);
    AddCurtains(stage);
}

}  // namespace content
