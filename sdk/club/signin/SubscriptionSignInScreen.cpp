/*
 * Runs the sign-in screen from consent to result. Open keeps the caller's callback, Bind connects
 * the toggle and the buttons, and SignIn starts the authentication, whose success or failure event
 * leads back here. The toggle and signInInProgress together decide whether the buttons can be
 * clicked, so UpdateButtons has to follow a change that should show on them.
 */
#include "sdk/club/signin/SubscriptionSignInScreen.h"

#include "sdk/club/account/Authentication.h"
#include "sdk/club/analytics/SubscriptionFirebaseAnalytics.h"
#include "sdk/club/navigation/SubscriptionManager.h"
#include "sdk/club/popups/LoadingPopup.h"
#include "sdk/club/popups/WarningHeaderPopup.h"
#include "sdk/club/texts/SubscriptionLocalizationManager.h"

namespace ombrelo {

using namespace engine;

void AmazonSignInButtonView::UpdateUI() {
    SignInButtonView::UpdateUI();
    const bool on = Clickable();
    backgroundImage->color = on ? enabledBackgroundColor : disabledBackgroundColor;
    enabledForegroundImage->SetActive(on);
    iconImage->color = on ? enabledIconColor : disabledIconColor;
    text->color = on ? enabledTextColor : disabledTextColor;
}

void SubscriptionSignInScreen::Open(Completion on_completed) {
    if (SubscriptionManager::LoadBehindBlocker(SubscriptionManager::SIGN_IN_SCREEN_SCENE())) {
        s_signInComplete = std::move(on_completed);
    }
}

void SubscriptionSignInScreen::Bind() {
    privacyAndTermsToggle->OnValueChanged.Subscribe(this, [this](bool) {
        SubscriptionFirebaseAnalytics::SignedInCheckedPrivacy();
        UpdateButtons();
    });
    for (const Ref<SignInButtonView>& view : signInButtons)
        view->button->OnClick.Subscribe(this, &SubscriptionSignInScreen::SignIn);
}

void SubscriptionSignInScreen::OnCreate() {
    SlidingScreen::OnCreate();
    Authentication::UserSignedInSuccessfully.Subscribe(this, &SubscriptionSignInScreen::OnSignedIn);
    Authentication::UserSignedInFailed.Subscribe(this, &SubscriptionSignInScreen::OnSignInFailed);
}

void SubscriptionSignInScreen::OnStart() {
    UpdateButtons();
    SlidingScreen::OnStart();
}

void SubscriptionSignInScreen::OnDestroy() {
    // The callback is static and outlives the screen, so it is dropped here and can't be called by
    // a later screen.
    s_signInComplete = {};
}

void SubscriptionSignInScreen::SignIn() {
    if (!privacyAndTermsToggle->IsOn() || signInInProgress) return;
    // Locked during the attempt, so that consent can't be withdrawn midway; OnSignInFailed unlocks
    // it.
    privacyAndTermsToggle->interactable = false;
    signInInProgress = true;
    Authentication::SignIn();
    UpdateButtons();
    LoadingPopup::Open();
}

void SubscriptionSignInScreen::Close() {
    Complete(s_signInComplete, false);
    LoadingPopup::Disable();
    SlidingScreen::Close();
}

void SubscriptionSignInScreen::UpdateButtons() {
    const bool clickable = !signInInProgress && privacyAndTermsToggle->IsOn();
    for (const Ref<SignInButtonView>& view : signInButtons) view->SetClickableState(clickable);
}

void SubscriptionSignInScreen::OnSignInFailed(const std::string&) {
    privacyAndTermsToggle->interactable = true;
    // Must be cleared before UpdateButtons, which reads it. The toggle is still on, so the buttons
    // become clickable again for another try.
    signInInProgress = false;
    WarningHeaderPopup::Open(ClubText("could_not_sign_in_warning_v2"));
    UpdateButtons();
    LoadingPopup::Disable();
}

void SubscriptionSignInScreen::OnSignedIn(const std::string&, const UserData&) {
    UpdateButtons();
    LoadingPopup::Disable();
    // Success is reported before Close, because Close itself reports false. signInInProgress stays
    // true, so the buttons remain off while the screen leaves.
    Complete(s_signInComplete, true);
    Close();
}

}  // namespace ombrelo
