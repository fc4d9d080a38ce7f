/*
 * Assembles the popups from shared pieces: a root that waits above the screen, a body with a veil,
 * a window, and round answer buttons on its edge. `AddPopup` comes first, because the helpers
 * after it hang their parts on the `body` it creates. Each public function then fills the window
 * and ties its buttons to the popup, either by subscribing a method to the click or by adding a
 * canceller component.
 */
#include "content/popups/Popups.h"

#include "content/economy/Ornaments.h"
#include "content/kit/Buttons.h"
#include "content/kit/Props.h"

namespace content {

namespace {

constexpr Vec2 WINDOW_SIZE{600, 440};
constexpr float HIDDEN_HEIGHT = 800;  // above the top of a 4:3 screen
constexpr Color VEIL = Rgb(0x3a2a4d, 0.55f);
constexpr Color RAYS = Rgb(0xffd24d);

// The window is 440 high, so its lower edge lies 220 below its middle. Buttons of 126 centred at
// -200 reach down to -263 and hang 43 over that edge.
constexpr float ANSWER_SIZE = 126;
constexpr float ANSWER_Y = -200;

// Makes the parts that the popups have in common and leaves the window to the caller. The root's
// resting place is `HIDDEN_HEIGHT` up, so the popup has to be built there and not at its open
// position.
template <class Popup>
Popup& AddPopup(UiNode canvas, std::string name) {
    Object& root = AddRect(canvas, std::move(name), {anchor::STRETCH, {0, HIDDEN_HEIGHT}}).GetObject();
    auto& popup = root.Add<Popup>();
    // The curve passes its end before settling: at 0.7 of the time it stands at 1.035. Over a way
    // of 800 pixels that is 28 too far, and the rest of the time brings it back.
    popup.animationCurve = Curve{{0, 0, Ease::QuadOut}, {0.7f, 1.035f}, {1, 1}};
    popup.m_showSound = AudioClip::Load("Sounds/UI/PopupShow");
    popup.m_hideSound = AudioClip::Load("Sounds/UI/PopupHide");
    popup.body = AddRect(root, "Body").GetObject();

    // It slides along, and is tall enough to cover the screen all the way.
    Image& veil = AddImage(*popup.body, "Dimmer", Stretch({0, -2 * HIDDEN_HEIGHT}), {.color = VEIL});
    popup.dimmer = veil.GetObject().Add<CanvasGroup>();
    return popup;
}

// Goes on the body after the veil, and so is drawn in front of it.
Object& AddWindow(UIPopup& popup) {
    Image& window = AddImage(*popup.body, "Window", {.position = {0, 10}, .size = WINDOW_SIZE}, {"ui/panels/popup"});
    AddPicture(window, "Garland", {.position = {0, 204}}, "ui/panels/garland");
    return window.GetObject();
}

/// A picture that bobs before turning rays.
Image& AddPrize(Object& window, const RectDef& rect, SpriteId sprite) {
    // The rays are added before the prize to lie behind it. They share its position but keep their
    // own size, whatever the shape of the prize.
    AddPicture(window, "Rays", {.position = rect.position, .size = Vec2(330)}, "rewards/pickups/rays", RAYS)
        .GetObject()
        .Add<Sway>(SwayDef{.spin = -14});
    Image& prize = AddPicture(window, "Prize", rect, std::move(sprite));
    prize.GetObject().Add<Sway>(SwayDef{.seconds = 2.4f, .angle = 2.5f, .scale = 0.025f});
    return prize;
}

// Gives the object and not the button, since what cancels is a component that the caller adds, and
// its type differs between popups.
Object& AddCancelButton(Object& window, Vec2 position, float size) {
    return RoundButton(window, "CancelButton", {anchor::CENTER, position, "ui/hud/icon_cross", Hue::Coral, size})
        .GetObject();
}

/// No and yes, side by side on the window's lower edge. Gives the yes.
template <class Canceller>
Button& AddAnswers(Object& window) {
    AddCancelButton(window, {-110, ANSWER_Y}, ANSWER_SIZE).Add<Canceller>();
    return RoundButton(window, "ConfirmButton",
                       {anchor::CENTER, {110, ANSWER_Y}, "ui/hud/icon_check", Hue::Mint, ANSWER_SIZE});
}

// Takes the common base class, so that both kinds of spending popup get the same layout from one
// function.
void FurnishConfirmSpend(ConfirmSpendPopup& popup) {
    Object& window = AddWindow(popup);
    // The picture starts without a sprite and the price below without text. The popup gets hold of
    // both through `m_icon` and `m_text`, which have to be set here.
    popup.m_icon = AddPrize(window, {.position = {-95, 12}, .size = Vec2(220)}, {});

    Image& tag = AddImage(window, "PriceTag", {.position = {165, 8}, .size = {160, 76}}, {"ui/panels/price_tag"});
    AddPicture(tag, "Gem", {anchor::LEFT, {14, 2}, Vec2(100)}, "ui/hud/diamond");
    popup.m_text = AddLabel(tag, "Price", {.position = {24, 4}}, "", {.size = 50});

    AddAnswers<UIConfirmSpendDiamondsPopupCanceller>(window).OnClick.Subscribe(&popup, &ConfirmSpendPopup::Confirmed);
}

void AddWatchAdButton(Object& window) {
    Button& button =
        AddButton(window, "ConfirmButton", {.position = {0, ANSWER_Y}, .size = {280, 100}}, {"ui/panels/pill_mint"});
    Object& object = button.GetObject();
    // Added before the label, which reads `m_increaseAmt` from it. An amount of 5 would show as
    // "+5". The text is put together once, so a later change of the amount does not reach it from
    // here.
    auto& offer = object.Add<UIGetDiamondsPopupGetFreeBtn>();
    offer.m_animator = object.Add<Animator>("ui/free_diamonds");
    object.Add<Squash>("");
    button.OnClick.Subscribe(&offer, &UIGetDiamondsPopupGetFreeBtn::WatchAdToGetDiamond);

    AddPicture(button, "Video", {.position = {-76, 4}}, "ui/hud/icon_video");
    AddLabel(button, "Amount", {.position = {8, 5}}, "+" + std::to_string(offer.m_increaseAmt), {.size = 46});
    AddPicture(button, "Gem", {.position = {78, 3}, .size = Vec2(64)}, "ui/hud/diamond");
}

}  // namespace

UIResetTreePopup& AddResetPopup(UiNode canvas) {
    auto& popup = AddPopup<UIResetTreePopup>(canvas, "ResetPopup");
    Object& window = AddWindow(popup);
    AddPicture(window, "Picture", {.position = {0, 12}, .size = {506, 248}}, "popups/pictures/reset_picture");
    AddAnswers<UIPopupCanceller>(window).OnClick.Subscribe(&popup, &UIResetTreePopup::ConfirmReset);
    return popup;
}

UIGetDiamondsPopup& AddGetDiamondsPopup(UiNode canvas) {
    auto& popup = AddPopup<UIGetDiamondsPopup>(canvas, "GetDiamondsPopup");
    Object& window = AddWindow(popup);
    AddPrize(window, {.position = {0, 8}, .size = {312, 212}}, "popups/pictures/diamond_pile");
    AddWatchAdButton(window);
    AddCancelButton(window, {268, 188}, 110).Add<UIPopupCanceller>();
    return popup;
}

// Both kinds name their object "ConfirmSpendPopup", so a search by name can't tell them apart on
// one canvas.
template <class Popup>
Popup& AddConfirmSpendPopup(UiNode canvas) {
    auto& popup = AddPopup<Popup>(canvas, "ConfirmSpendPopup");
    FurnishConfirmSpend(popup);
    return popup;
}

// The template's body is in this source file, out of sight of those who include the header. A
// further kind of popup needs its own line here, or its callers fail to link.
template UIConfirmSpendDiamondsPopup& AddConfirmSpendPopup(UiNode);
template UIConfirmSpendDiamondsPopupDressup& AddConfirmSpendPopup(UiNode);

}  // namespace content
