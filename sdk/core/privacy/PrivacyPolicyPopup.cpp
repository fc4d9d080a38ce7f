#include "sdk/core/privacy/PrivacyPolicyPopup.h"

#include <utility>

#include "platform/audio/AudioSource.h"
#include "platform/ui/Elements.h"
#include "sdk/core/privacy/PrivacyPolicyController.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr const char* BACKGROUND = "PrivacyPolicyPopupBackground";
constexpr const char* MAIN = "PrivacyPolicyPopupMain";
constexpr const char* BTN_CLOSE = "PrivacyPolicyPopupBtnClose";
constexpr const char* BTN_TRY_AGAIN = "PrivacyPolicyPopupBtnTryAgain";
constexpr int ORDER = 20000;

Image& AddPressable(Object& root, const char* name, const RectDef& rect, const char* sprite) {
    Image& image = AddImage(root, name, rect, {sprite});
    image.GetObject().Add<Animator>("ui/privacy_button");
    image.GetObject().Add<AudioSource>().clip = AudioClip::Load("Sounds/UI/Button");
    return image;
}

void Press(const Object& button) {
    button.Require<Animator>().Play(PrivacyPolicyCallbacks::PRESS_STATE);
    button.Require<AudioSource>().Play();
}

}  // namespace

void PrivacyPolicyCallbacks::OnAnimationEnd() const {
    if (anim_completed_callback) anim_completed_callback();
}

void PrivacyPolicyCallbacks::OnPointerClick(const Pointer&) {
    if (action_callback) action_callback();
}

void PrivacyPolicyCallbacks::OnStart() {
    m_anim = GetObject().Get<Animator>();
}

void PrivacyPolicyCallbacks::OnFrame() {
    const bool playing = m_anim && m_anim->StateName() == PRESS_STATE;
    if (std::exchange(m_animPrevState, playing) && !playing) OnAnimationEnd();
}

void PrivacyPolicyPopupController::Build(Object& root) {
    AddCanvas(root, {.order = ORDER});
    root.Add<PrivacyPolicyPopupController>();
    AddImage(root, BACKGROUND, Stretch(), {.color = Rgb(0x3a2a4d, 0.5f)});
    const Image& main = AddImage(root, MAIN, {.size = {600, 340}}, {"ui/panels/popup"});
    AddLabel(main, "Title", {.position = {0, 80}}, "No connection", {.size = 44});
    AddLabel(main, "Text", {.size = {480, 90}}, "The privacy policy could not be reached.",
             {.size = 28, .bold = false});

    const Image& close = AddPressable(root, BTN_CLOSE, {.position = {270, 140}}, "ui/hud/button_coral");
    AddImage(close, "Icon", {}, {"ui/hud/icon_cross"});
    const Image& again =
        AddPressable(root, BTN_TRY_AGAIN, {anchor::CENTER, {0, -140}, {280, 100}}, "ui/panels/pill_mint");
    AddLabel(again, "Text", Stretch(), "Try again", {.color = WHITE});
}

void PrivacyPolicyPopupController::OnBackgroundClicked() {
    GetObject().Destroy();
}

void PrivacyPolicyPopupController::OnCloseClicked() {
    Press(*m_btnClose);
}

void PrivacyPolicyPopupController::OnTryAgainClicked() {
    Press(*m_btnTryAgain);
}

void PrivacyPolicyPopupController::OnCloseAnimEnd() {
    GetObject().Destroy();
}

void PrivacyPolicyPopupController::OnTryAgainAnimEnd() {
    PrivacyPolicyController::Show();
    GetObject().Destroy();
}

void PrivacyPolicyPopupController::OnStart() {
    using Self = PrivacyPolicyPopupController;
    GetObject().KeepAcrossScenes();
    Wire(BACKGROUND, &Self::OnBackgroundClicked);
    Wire(MAIN, &Self::OnMainClicked);
    m_btnClose = Wire(BTN_CLOSE, &Self::OnCloseClicked, &Self::OnCloseAnimEnd);
    m_btnTryAgain = Wire(BTN_TRY_AGAIN, &Self::OnTryAgainClicked, &Self::OnTryAgainAnimEnd);
}

Object& PrivacyPolicyPopupController::Wire(const char* name, Handler clicked, Handler animationEnded) {
    const Ref<Object> child = GetObject().FindChild(name);
    auto& callbacks = child->Add<PrivacyPolicyCallbacks>();
    callbacks.action_callback = std::bind_front(clicked, Ref(this));
    if (animationEnded) callbacks.anim_completed_callback = std::bind_front(animationEnded, Ref(this));
    return *child;
}

}  // namespace ombrelo
