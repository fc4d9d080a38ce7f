/*
 * Builds the wallet object and the two bars in the top corners. Both bars come out of one function
 * template, which lays out the touch area, the frame, the number, the head and the tap sounds, and
 * hands back the counter component. The callers then add what only their bar has: a fill for the
 * level, a plus button for the diamonds. They find the parts again by the paths "Body/Frame" and
 * "Body/Head", so those names must change in both places at once.
 */
#include "content/economy/Counters.h"

#include "content/economy/Ornaments.h"
#include "content/kit/Buttons.h"
#include "content/kit/Props.h"
#include "game/screens/economy/DebugAdders.h"
#include "game/screens/economy/UIDiamondsBar.h"
#include "game/screens/economy/UILevelXPBar.h"
#include "game/screens/economy/Wallet.h"

namespace content {

namespace {

constexpr float BAR_HEIGHT = 96;  // of what takes a touch
constexpr float FRAME_HEIGHT = 50;
constexpr float HEAD_X = 46;  // from the bar's left edge

constexpr Vec2 FILL_SIZE{178, 30};
constexpr float EMPTY_FILL = 0.06f;  // what the star hides of it
constexpr int COLLECT_SOUNDS = 3;

struct CounterDef {
    std::string name;
    Anchors corner;
    // Counted from the corner, so a bar on the right has a negative one.
    float x;
    float width;
    SpriteId head;
    std::string sounds;  // their paths, without the number
};

/// A frame with a number in it, and at its left end the "Head" that pickups fly to.
template <class Counter>
Counter& AddCounter(UiNode parent, const CounterDef& def) {
    Object& bar = AddTouchArea(parent, def.name, {def.corner, {def.x, -50}, {def.width, BAR_HEIGHT}}).GetObject();
    RectTransform& body = AddRect(bar, "Body");
    // (96 - 50) / 2 leaves 23 above and below the frame, so a finger may miss it by that much and
    // still hit the bar.
    const float margin = (BAR_HEIGHT - FRAME_HEIGHT) / 2;
    Image& frame = AddImage(body, "Frame", Stretch({HEAD_X, margin, 0, margin}), {"ui/hud/bar_frame"});
    RectTransform& head = AddRect(body, "Head", {anchor::LEFT, {HEAD_X, 0}});
    AddPicture(head, "Rays", {.size = Vec2(230)}, "rewards/pickups/rays", Rgb(0xffe27a)).GetObject().SetActive(false);
    AddPicture(head, "Icon", {}, def.head);
    AddSparkles(bar.Add<Animator>("ui/counter"), head);
    bar.Add<Squash>();

    auto& counter = bar.Add<Counter>();
    counter.m_levelText =
        AddLabel(frame, "Number", Stretch({36, 0, 12, 3}), "", {.size = 27, .wrap = false, .minSize = 14});
    // The files count from 1, so the level bar loads "StarCollect1" to "StarCollect3".
    for (int i = 1; i <= COLLECT_SOUNDS; ++i)
        counter.m_tapSounds.push_back(AudioClip::Load(def.sounds + std::to_string(i)));
    return counter;
}

}  // namespace

void AddWallet(Scene& scene) {
    Object& wallet = scene.Add(Wallet::TYPE_NAME);
    wallet.Add<AudioSource>();
    wallet.Add<Wallet>().m_levelUpSound = AudioClip::Load("Sounds/Rewards/LevelUp");
}

void AddLevelBar(UiNode safeArea) {
    auto& counter = AddCounter<UILevelXPBar>(
        safeArea, {"LevelBar", anchor::TOP_LEFT, 131, 250, "ui/hud/star", "Sounds/Rewards/StarCollect"});
    Object& bar = counter.GetObject();
    // The pivot on the left edge keeps that end in place when the fill is scaled along x.
    Object& fill = AddImage(*bar.FindChild("Body/Frame"), "Fill", {anchor::LEFT, {15, 1}, FILL_SIZE, Vec2(0, 0.5f)},
                            {"ui/hud/bar_fill"})
                       .GetObject();
    // The number is already a child of the frame. Moving the fill to the front of the list has it
    // drawn first, beneath the number.
    fill.SetSiblingIndex(0);
    // 178 * 0.06 is about 11 pixels, so an empty bar ends some 26 to the right of the star's
    // centre.
    fill.SetLocalScale({EMPTY_FILL, 1, 1});
    counter.m_progressBarRectTransform = fill;
    counter.m_barStarTransform = bar.FindChild("Body/Head");
    bar.Add<XPDebugAdder>();
}

void AddDiamondsBar(UiNode safeArea, UIGetDiamondsPopup& popup) {
    auto& counter = AddCounter<UIDiamondsBar>(
        safeArea, {"DiamondsBar", anchor::TOP_RIGHT, -123, 198, "ui/hud/diamond", "Sounds/Rewards/DiamondCollect"});
    Object& bar = counter.GetObject();
    counter.target = bar.FindChild("Body/Head");
    bar.Add<DiamondsDebugAdder>().diamondsPopup = popup;

    // It hangs on the head and not on the bar, so it moves and scales along with the diamond.
    Object& plus =
        AddImage(*counter.target, "GetDiamondsButton", {.position = {27, -22}, .size = Vec2(38)}, {"ui/badges/plus"})
            .GetObject();
    plus.Add<UIGetDiamondsPopupOpenBtn>().m_popup = popup;
    plus.Add<Sway>(SwayDef{.seconds = 1.6f, .scale = 0.08f});
    counter.plusIndicator = plus;
}

}  // namespace content
