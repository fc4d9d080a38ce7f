#include "sdk/core/logo/LogoScene.h"

#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/OwnArt.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Elements.h"
#include "sdk/core/logo/IntroSoundController.h"
#include "sdk/core/logo/Loader.h"
#include "sdk/core/logo/OrientationFix.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr Color PAPER = Rgb(0xfffaf0);
constexpr Color INK = Rgb(0x33295c);
constexpr Color CORAL = Rgb(0xf2606f);

constexpr Vec3 CAMERA{0, 0.62f, -3.6f};  // the owl's feet are at the origin
constexpr float LANDSCAPE_SCALE = 0.6f;

/// Parts are drawn in the order in which they are added.
Object& AddPart(Object& parent, std::string name, const char* sprite, Vec2 position) {
    Object& part = parent.AddChild(std::move(name), {position, 0});
    part.Add<SpriteRenderer>(std::string("logo/ombrelo/") + sprite);
    return part;
}

Object& AddArtwork(Object& logo, std::string name) {
    Object& artwork = logo.AddChild(std::move(name));
    artwork.SetLocalScale({LANDSCAPE_SCALE, LANDSCAPE_SCALE, 1});
    return artwork;
}

/// It falls to either side of the umbrella.
void AddRain(Object& owl, float fromX, float toX) {
    const ParticleDef drops{
        .sprites = {"logo/ombrelo/drop"},
        .count = 8,
        .emitSeconds = 1.3f,
        .origin = {{fromX, 3.4f}, {toX, 4.3f}},
        .direction = {270, 270},
        .speed = {3.5f, 4.5f},
        .lifetime = {0.7f, 0.85f},
        .scale = {0.8f, 1.2f},
        .spin = {0, 0},
        .drag = 0.1f,
    };
    owl.AddChild("Rain").Add<ParticleSystem>(drops).playOnStart = true;
}

Object& AddOwl(Object& logo) {
    Object& owl = AddArtwork(logo, "Owl");
    AddRain(owl, -3.2f, -1.4f);
    AddRain(owl, 2.1f, 3.5f);
    Object& figure = owl.AddChild("Figure", {-0.2f, 0, 0});
    AddPart(figure, "Umbrella", "umbrella", {1.04f, 0.62f}).SetLocalRotation({0, 0, 16});
    AddPart(figure, "Body", "body", {});
    AddPart(figure, "Eyes", "eyes", {0, 1.32f});
    AddPart(figure, "Lids", "lids", {0, 1.61f});
    AddPart(figure, "WingLeft", "wing_left", {-0.68f, 1.04f});
    AddPart(figure, "WingRight", "wing_right", {0.68f, 1.04f}).SetLocalRotation({0, 0, 35});
    return owl;
}

ProgressBar& AddBar(Object& holder) {
    const Canvas& canvas = AddCanvas(holder, {.turnsWithScreen = true});
    Image& track = AddImage(canvas, "Track", {anchor::BOTTOM, {0, 44}, {420, 10}}, {.color = WithAlpha(INK, 0.15f)});
    Image& fill = AddImage(track, "ProgressBar", Stretch(), {.color = CORAL, .fill = FillMethod::FromLeft});
    AddLabel(fill, "Percent", {.position = {0, 26}}, "", {.size = 24, .color = INK});
    return fill.GetObject().Add<ProgressBar>();
}

void Build(Scene& scene) {
    scene.Add("MainCamera", CAMERA).Add<Camera>().background = PAPER;

    Object& logo = scene.Add("Logo");
    auto& fix = logo.Add<OrientationFix>();
    fix.owl = AddOwl(logo);
    fix.vexa = AddArtwork(logo, "WordMark");
    AddPart(*fix.vexa, "Word", "word", {0, -0.9f});

    auto& sound = logo.Add<IntroSoundController>();
    sound.audioPlayer = logo.Add<AudioSource>();
    sound.intro = AudioClip::Load("Sounds/Studio/Logo");
    auto& animator = logo.Add<Animator>("logo/owl").On("PlayIntroSound", sound, &IntroSoundController::PlayIntroSound);

    Object& holder = scene.Add("ProgressBarHolder");
    ProgressBar& bar = AddBar(holder);
    auto& loader = scene.Add("Loader").Add<Loader>();
    loader.progressBarHolder = holder;
    loader.progressBar = bar;
    loader.animator = animator;
    scene.Add("OwnArt").Add<OwnArt>("logo");
}

}  // namespace

SceneDef LogoScene(std::function<void(Scene&)> addRoot) {
    const auto build = [addRoot](Scene& scene) {
        addRoot(scene);
        Build(scene);
    };
    return {LOGO_SCENE_NAME, LOGO_BUILD_INDEX, build, {}};
}

}  // namespace ombrelo
