/*
 * Builds the tutorial's objects under one root and ties them to an animator, whose named events
 * call the controller, Mossling and the speaker. A table of three lessons gives each its target in
 * the world, its picture beside the pointing hand and its tile in the panel, and the tile holds a
 * reference to its target. Mossling is made before the lessons, since each tile refers to it, and
 * the animator before both, since the helpers register their events with it. Targets, hint, panel,
 * opener, star bar and confetti start switched off.
 */
#include "content/intro/Tutorial.h"

#include "content/economy/Ornaments.h"
#include "content/intro/TitleScenery.h"
#include "content/intro/TutorialPieces.h"
#include "content/kit/Buttons.h"
#include "content/kit/Props.h"
#include "content/panels/Tiles.h"
#include "game/shell/SoundConfig.h"
#include "game/world/intro/IntroButtons.h"
#include "game/world/intro/TutorialXPStar.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"

namespace content {

namespace {

using Controller = IntroTutorialController;

// Over the left of the two planks that AddTutorial lays. With a plank 3.9 wide, as PLANK_SIZE has
// it, the one centred at -3.9 reaches from -5.85 to -1.95.
constexpr Vec3 LANDING{-2.9f, 0, 0};
constexpr Vec3 UPPER_STOREY{0, 3.4f, 0};
// Relative to Mossling's own origin. The centre, (0, 0.9), is also where the hand points once
// LANDING is added to it: (-2.9, 0.9).
constexpr Rect MOSSLING_PRESS_AREA{{-1, -0.2f}, {1, 2}};
constexpr Rect WHEEL_AREA{{-1.2f, 0}, {1.2f, 2.6f}};
constexpr float TILE_SPACING = 144;

/// One of the three things that are dragged out of the panel.
struct Lesson {
    const char* button;
    const char* icon;
    const char* piece;
    const char* target;
    const char* outline;
    Vec3 place;
};

// The order is a rule: AddLessons takes the finished tiles by index as horizontal, vertical and
// wheel. The plank and the wheel share a place, so their two targets lie at the same point.
constexpr Lesson LESSONS[] = {
    {"TutorialHorizontal", "house/parts/plank_icon", TUTORIAL_PLANK, "TargetHorizontal", "ui/hints/target_plank",
     UPPER_STOREY},
    {"TutorialVertical",
     "house/parts/ladder_icon",
     TUTORIAL_LADDER,
     "TargetVertical",
     "ui/hints/target_ladder",
     {1.55f, 1.7f, 0}},
    {UITutorialPlatform::WHEEL_BUTTON_NAME, "furniture/OneWheel/icon", TUTORIAL_WHEEL, "TargetWheel",
     "ui/hints/target_wheel", UPPER_STOREY},
};

// The names must be spelled as the animator's script fires them. Each method takes no arguments
// and returns nothing, and so fits one pointer type.
constexpr std::pair<const char*, void (Controller::*)()> EVENTS[] = {
    {"ShowResetButtonIfNotNewPlayer", &Controller::ShowResetButtonIfNotNewPlayer},
    {"MosslingWavingParachute", &Controller::MosslingWavingParachute},
    {"MosslingLandsParachute", &Controller::MosslingLandsParachute},
    {"MosslingLands", &Controller::MosslingLands},
    {"MosslingEnableInteractions", &Controller::MosslingEnableInteractions},
    {"MosslingDisableInteractions", &Controller::MosslingDisableInteractions},
    {"PlayFingerHorizontalBtnToTarget", &Controller::PlayFingerHorizontalBtnToTarget},
    {"PlayFingerVerticalBtnToTarget", &Controller::PlayFingerVerticalBtnToTarget},
    {"PlayFingerOneWheelItemToTarget", &Controller::PlayFingerOneWheelItemToTarget},
    {"StopFingerToTarget", &Controller::StopFingerToTarget},
    {"RenderHorizontalOnTop", &Controller::RenderHorizontalOnTop},
    {"RenderVerticalOnTop", &Controller::RenderVerticalOnTop},
};

// The collider wants a centre and a size, not two corners: WHEEL_AREA becomes an offset of (0,
// 1.3) and a size of (2.4, 2.6).
void AddArea(Object& object, const Rect& area) {
    auto& box = object.Add<BoxCollider>();
    box.offset = area.Center();
    box.size = area.Size();
}

/// For a step that is done. It is there, switched off, until the animator lets it burst.
void AddConfetti(Object& parent, const Rect& area, int count) {
    const ParticleDef confetti{
        .sprites = {"particles/confetti", "particles/star", "particles/sparkle"},
        .colors = {palette::GOLD, palette::CORAL, palette::MINT, palette::PLUM, WHITE},
        .count = count,
        .origin = area,
        .speed = {3, 7},
        .lifetime = {0.9f, 1.5f},
        .scale = {0.7f, 1.2f},
        .gravity = 2.5f,
        .drag = 3,
    };
    Object& burst = parent.AddChild("Confetti");
    burst.Add<ParticleSystem>(confetti, layers::PARTICLES).playOnStart = true;
    burst.SetActive(false);
}

IntroMossling& AddIntroMossling(Object& root, Animator& animator) {
    Object& object = root.AddChild("IntroMossling", LANDING);
    AddMossling(object);
    AddArea(object, MOSSLING_PRESS_AREA);
    // Made beside Mossling and not below it, hence the sum: the hand is placed in the space of the
    // root and does not follow if Mossling moves.
    AddWorldHand(root, Vec2(LANDING) + MOSSLING_PRESS_AREA.Center());

    auto& mossling = object.Add<IntroMossling>();
    mossling.tutorialXPStarTemplate = TUTORIAL_STAR;
    animator.On("StartWaving", mossling, &IntroMossling::StartWaving);
    animator.On("MosslingCheers", mossling, [&mossling] {
        mossling.PlayAnimation("mood_cheer", false);
        mossling.QueueAnimation(IntroMossling::IDLE, true);
    });
    return mossling;
}

Object& AddTarget(Object& root, const Lesson& lesson) {
    Object& target = root.AddChild(lesson.target, lesson.place);
    Object& outline = target.AddChild("Outline");
    const SpriteRenderer& dashes = AddProp(outline, lesson.outline, {.layer = layers::PLANKS, .order = -1});
    // On the dashes alone, so the target itself keeps its size while the outline breathes between
    // 0.965 and 1.035 of its own.
    dashes.GetObject().Add<Sway>(SwayDef{.seconds = 0.9f, .scale = 0.035f});
    // The bounds are measured in the space of the dashes, but the confetti hangs on the target.
    // The two agree only while the objects between them stay at zero and unscaled.
    AddConfetti(target, dashes.LocalBounds().value(), 36);
    target.SetActive(false);
    return target;
}

// The picture is placed by its pivot, which for this sprite is the fingertip, so the position is
// the point being touched.
void AddHand(UiNode parent, Vec2 fingertip) {
    AddPivotedPicture(parent, "Hand", anchor::CENTER, "ui/hints/hand").GetRect().SetAnchoredPosition(fingertip);
}

/// It looks and stands as the one in the house does.
void AddOpenButton(UiNode safeArea) {
    RectTransform& opener = AddRect(safeArea, "Opener", {anchor::LEFT, {66, -40}});
    AddPicture(opener, "Ripple", {}, "particles/ring");
    BindClick(RoundButton(opener, "TutorialPanelOpenButton", {.icon = "ui/hud/icon_sofa", .hue = Hue::Coral}),
              &TutorialPanelOpenBtn::OpenPanel);
    AddHand(opener, {18, -18});
    opener.GetObject().SetActive(false);
}

/// Each tile comes with its place in the tree, and its picture in the hand.
void AddLessons(Object& root, const Hud& hud, Controller& controller, IntroMossling& mossling) {
    Image& panel = AddImage(hud.safeArea, "Panel", {anchor::LEFT, {92, -40}, {208, 496}}, {"ui/panels/panel"});
    panel.GetObject().SetActive(false);
    Object& hint = AddRect(hud.canvas, "HintHand", {}).GetObject();
    hint.Add<CanvasGroup>();
    hint.SetActive(false);
    controller.fingerMoveToTarget = hint.Add<FingerMoveToTarget>();

    Refs<UITutorialPlatform> tiles;
    for (float y = TILE_SPACING; const Lesson& lesson : LESSONS) {
        Object& target = AddTarget(root, lesson);
        controller.fingerMoveToTarget->targets.emplace_back(target);
        AddPicture(hint, lesson.target + std::string("Icon"), {.size = Vec2(110)}, lesson.icon, WithAlpha(WHITE, 0.85f))
            .GetObject()
            .SetActive(false);

        auto& tile = ItemTile<UITutorialPlatform>(panel, lesson.button, {lesson.icon});
        // The exchange hands over y and then lowers it, so the tiles stand at 144, 0 and -144 from
        // top to bottom.
        RectTransform::Of(tile.GetObject()).SetAnchoredPosition({0, std::exchange(y, y - TILE_SPACING)});
        tile.spawnTemplate = lesson.piece;
        tile.boolString = "Dragged";
        tile.targetTransforms = {target};
        tile.mossling = mossling;
        tiles.emplace_back(tile);

        Image& done = AddPicture(tile, "Done", {.position = {38, -38}, .size = Vec2(64)}, "ui/hud/button_mint");
        AddPicture(done, "Check", Stretch(11), "ui/hud/icon_check");
        done.GetObject().SetActive(false);
    }
    // After the icons, so that the hand, as the later child, is drawn over them.
    AddHand(hint, {});
    // It takes the presses of the tiles whose turn has not come. The animator lifts them over it one by one.
    AddImage(panel, "Shade", Stretch(28), {"ui/shapes/rounded", WithAlpha(palette::CREAM, 0.7f)});

    controller.horizontalBtn = tiles[0];
    controller.verticalBtn = tiles[1];
    controller.oneWheel = tiles[2]->GetObject();
    // The target of the wheel's tile is also the wheel transform that Mossling keeps, so it gets a
    // press area as well. Each tile was given just one target, hence front().
    mossling.oneWheelTransform = tiles[2]->targetTransforms.front();
    AddArea(*mossling.oneWheelTransform, WHEEL_AREA);
}

/// The level bar of the house, before the first star.
void AddStarBar(UiNode safeArea, Animator& animator) {
    Image& frame = AddImage(safeArea, "StarBar", {anchor::TOP_LEFT, {154, -50}, {204, 50}}, {"ui/hud/bar_frame"});
    AddImage(frame, "Fill", {anchor::LEFT, {15, 1}, {178, 30}, Vec2(0, 0.5f)}, {"ui/hud/bar_fill"});
    auto& bar = frame.GetObject().Add<TutorialXPBar>();
    bar.m_barStarTransform = AddPicture(frame, "Head", {anchor::LEFT}, "ui/hud/star").GetObject();
    bar.m_tapSound = AudioClip::Load("Sounds/Rewards/StarCollect1");
    bar.m_tutorialAnimator = animator;
    frame.GetObject().SetActive(false);
}

void AddSounds(Object& root, Animator& animator) {
    auto& speaker = root.Add<AudioSource>();
    root.Add<SoundConfig>();
    // The clip is loaded while the tutorial is built and kept in the closure, so no event has to
    // load it. The speaker is held by reference and must outlive the handlers made here.
    const auto sound = [&speaker](const char* path) {
        return [&speaker, clip = AudioClip::Load(path)] { speaker.PlayOneShot(clip); };
    };
    TutorialPanelOpenBtn::OnStepCompleted.Subscribe(&speaker, sound("Sounds/UI/PanelOpen"));
    UITutorialPlatform::OnStepCompleted.Subscribe(&speaker, sound("Sounds/FX/TutorialSuccess"));
    IntroMossling::OnStepCompleted.Subscribe(&speaker, sound("Sounds/FX/TutorialSuccess"));
    animator.On("PlayHello", speaker, sound("Sounds/Characters/Moods/Hello"));
    animator.On("PlayFanfare", speaker, sound("Sounds/Rewards/LevelUp"));
}

}  // namespace

IntroTutorialController& AddTutorial(Object& root, const Hud& hud) {
    auto& controller = root.Add<Controller>();
    auto& animator = root.Add<Animator>("intro/tutorial");
    for (const auto& [name, operation] : EVENTS) animator.On(name, controller, operation);
    // LoadNext is static, so it cannot stand in EVENTS, which holds pointers to member functions.
    animator.On("LoadNext", controller, Controller::LoadNext);

    for (const float x : {-3.9f, 0.0f}) MakeLoosePlank(root.AddChild("Plank", {x, 0, 0}));
    AddOpenButton(hud.safeArea);
    AddLessons(root, hud, controller, AddIntroMossling(root, animator));
    AddStarBar(hud.safeArea, animator);
    AddConfetti(root, {{-6, 1}, {6, 6}}, 160);
    AddSounds(root, animator);
    return controller;
}

}  // namespace content
