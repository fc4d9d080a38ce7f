/*
 * Shows the popups for an account's settings, its deletion and the feedback form, and runs the
 * requests behind them. Settings closes itself before it hands over to deletion or to the sign-in
 * suggestion. Deletion goes from its popup through the parental gate to the store's token request,
 * then to the database with that token; these later steps are static, because the popup is closed
 * by then. The feedback form checks consent and address, sends the address, and on success swaps
 * its two groups.
 */
#include "sdk/club/signin/AccountPopups.h"

#include "platform/base/Log.h"
#include "platform/input/Clipboard.h"
#include "sdk/club/account/AccountText.h"
#include "sdk/club/account/AmazonLogin.h"
#include "sdk/club/account/AuthenticationData.h"
#include "sdk/club/account/DatabaseConnector.h"
#include "sdk/club/account/GoogleSignInWrapper.h"
#include "sdk/club/account/SignInWithAppleWrapper.h"
#include "sdk/club/analytics/SubscriptionFirebaseAnalytics.h"
#include "sdk/club/config/Store.h"
#include "sdk/club/gate/SubscriptionParentalGateScreen.h"
#include "sdk/club/popups/LoadingPopup.h"
#include "sdk/club/popups/ToastSystem.h"
#include "sdk/club/popups/WarningHeaderPopup.h"
#include "sdk/club/signin/AccountPanels.h"
#include "sdk/club/texts/SubscriptionLocalizationManager.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr float FADE_SECONDS = 0.25f;

/// Swings toward the target and back, less each time.
const Curve SHAKE{{0, 0, Ease::SineInOut},        {0.2f, 1, Ease::SineInOut},      {0.4f, -0.6f, Ease::SineInOut},
                  {0.6f, 0.35f, Ease::SineInOut}, {0.8f, -0.15f, Ease::SineInOut}, {1, 0}};

using TokenCallback = std::function<void(const std::optional<std::string>&)>;

}  // namespace

void UserSettingsPopup::Open() {
    Create<UserSettingsPopup>(TEMPLATE).Show();
}

void UserSettingsPopup::OnActivated() {
    SubscriptionPopup::OnActivated();
    // The event tells of changes, so the state at this moment has to be applied by the Refresh
    // call below.
    AuthenticationData::OnSignedInStateChanged.Subscribe(this, &UserSettingsPopup::Refresh);
    Refresh(AuthenticationData::signed_in());
}

void UserSettingsPopup::OnDeactivated() {
    SubscriptionPopup::OnDeactivated();
    AuthenticationData::OnSignedInStateChanged.Unsubscribe(this);
}

void UserSettingsPopup::Refresh(bool signedIn) {
    // An anonymous user counts as signed in: the id is shown, but the delete button and its holder
    // stay hidden.
    const bool deletable = signedIn && !AuthenticationData::anonymous_user();
    deleteAccountButton->SetActive(deletable);
    bottomButtonHolder->SetActive(deletable);
    pseudoIDTextGroup->SetActive(signedIn);
    if (signedOutGroup) signedOutGroup->SetActive(!signedIn);
    if (signedIn) {
        pseudoIDText->SetText(
            PseudoIdText(ClubText("user_settings_pseudo_id"), pseudoIDColor, AuthenticationData::pseudo_id()));
    }
}

void UserSettingsPopup::OnClickPseudoID() {
    Clipboard::SetText(AuthenticationData::pseudo_id());
    ToastSystem::Show(COPIED_TOAST);
}

void UserSettingsPopup::OnClickDelete() {
    Close();
    DeleteAccountPopup::Open();
}

void UserSettingsPopup::OnClickJoin() {
    Close();
    SuggestSignInPopup::Open();
}

void DeleteAccountPopup::Open() {
    Create<DeleteAccountPopup>(TEMPLATE).Show();
}

void DeleteAccountPopup::Show() {
    SubscriptionPopup::Show();
    SubscriptionFirebaseAnalytics::DeleteAccountPopUpOpened();
}

void DeleteAccountPopup::OnClickCancel() {
    SubscriptionFirebaseAnalytics::DeleteAccountPopUpClosed();
    Close();
}

void DeleteAccountPopup::OnClickDelete() {
    // Closes directly and not through OnClickCancel, which would also send the popup-closed event.
    Close();
    SubscriptionParentalGateScreen::Open(DeleteAfterGate);
}

void DeleteAccountPopup::DeleteAfterGate(bool passed) {
    if (!passed) return;
    const TokenCallback handler = DeleteWithToken;
    // Each build asks its own store's sign-in for the token; the warning below is reached for a
    // store outside these three.
    switch (BuildStore::current) {
        case Store::Apple: return SignInWithAppleWrapper::RequestToken(handler);
        case Store::Google: return GoogleSignInWrapper::RequestToken(handler);
        case Store::Amazon: return LoginWithAmazonWrapper::RequestToken(handler);
    }
    Log::Warning("Platform not supported for account deletion. Aborting...");
}

void DeleteAccountPopup::DeleteWithToken(const std::optional<std::string>& token) {
    // A missing and an empty token both count as failure, and nothing is sent to the database.
    if (!token || token->empty()) return WarningHeaderPopup::Open(ClubText("delete_account_failed"));
    const auto answer = [](bool deleted) {
        if (!deleted) return WarningHeaderPopup::Open(ClubText("delete_account_failed"));
        SubscriptionFirebaseAnalytics::DeleteAccountPopUpAccountDeleted();
        // Sign-out waits for the database to confirm; after a refusal the user stays signed in.
        SubscriptionManager::SignOut(false);
        WarningHeaderPopup::Open(ClubText("delete_account_success"));
    };
    // The token can only be checked by the provider that gave it.
    switch (BuildStore::current) {
        case Store::Apple: return DatabaseConnector::DeleteAppleAccount(*token, answer);
        case Store::Google: return DatabaseConnector::DeleteGoogleAccount(*token, answer);
        case Store::Amazon: return DatabaseConnector::DeleteAmazonAccount(*token, answer);
    }
}

void FeedbackEmailPopup::Open() {
    Create<FeedbackEmailPopup>(TEMPLATE).Show();
}

void FeedbackEmailPopup::Show() {
    SubscriptionPopup::Show();
    SubscriptionFirebaseAnalytics::FeedbackEmailPopUpOpened();
}

void FeedbackEmailPopup::OnCreate() {
    // The swing's far point lies shakeStrength below the resting x: with x at 0 and a strength of
    // 50 it is -50. It is worked out once here, before any shake has moved the group.
    m_consentGroupShakeTarget = consentGroup->AnchoredPosition().x - shakeStrength;
    m_emailGroupShakeTarget = emailGroup->AnchoredPosition().x - shakeStrength;
    rootMainGroupInitial->alpha = 1;
    rootMainGroupAfter->alpha = 0;
    rootMainGroupAfter->GetObject().SetActive(false);
    // The form opens in the checkbox's own colours: the warning colour is for a consent that was left off.
    checkbox->OnValueChanged.Subscribe(this, [this](bool) { ToggleConsentButtonClicked(); });
}

void FeedbackEmailPopup::Recolour() {
    const Color color = checkbox->IsOn() ? consentGivenColor : consentNotGivenColor;
    checkImage->color = color;
    boxImage->color = color;
    consentText->color = color;
}

void FeedbackEmailPopup::SubmitButtonClicked() {
    // Needed for a submit with the box never touched: no toggle has coloured the consent yet, and
    // it must show the warning colour.
    Recolour();
    if (!checkbox->IsOn()) return Shake(*consentGroup, m_consentGroupShakeTarget, singleShakeTime, m_consentShake);
    if (!IsEmailAddress(inputField->Text())) {
        return Shake(*emailGroup, m_emailGroupShakeTarget, singleShakeTime, m_emailShake);
    }
    LoadingPopup::Open();
    // The popup may be gone when the answer arrives, so the callback holds a Ref and tests it; the
    // loading popup is taken away either way.
    DatabaseConnector::AddFeedbackEmail(inputField->Text(), [popup = Ref(this)](bool stored) {
        LoadingPopup::Disable();
        if (popup) popup->OnAnswer(stored);
    });
}

void FeedbackEmailPopup::Shake(RectTransform& rect, float target, float seconds, TweenId& shake) {
    // A second shake begun midway would take the displaced x as its start and leave the group
    // there at the end.
    if (Tweens::IsRunning(shake)) return;
    const Vec2 start = rect.AnchoredPosition();
    // SHAKE ends at 0, which stands for the start value, so the group comes to rest where it was.
    // From 0 with a target of -50 it passes -50, 30, -17.5 and 7.5 on the way.
    shake = Tweens::Value<float>(rect.GetObject(), start.x, target, seconds,
                                 [&rect, start](float x) {
                                     rect.SetAnchoredPosition({x, start.y});
                                 },
                                 {.ease = SHAKE});
}

void FeedbackEmailPopup::OnAnswer(bool stored) {
    if (!stored) return;
    AuthenticationData::SetEmailAdded(true);
    // Touch goes off at once, so the form can't be submitted again while it fades; its object is
    // switched off when the fade is done.
    club::SetTouchable(*rootMainGroupInitial, false);
    club::FadeTo(
        *rootMainGroupInitial, 0, [group = rootMainGroupInitial] { group->GetObject().SetActive(false); },
        FADE_SECONDS);
    rootMainGroupAfter->GetObject().SetActive(true);
    rootMainGroupAfter->alpha = 0;
    club::FadeTo(*rootMainGroupAfter, 1, {}, FADE_SECONDS);
}

void GiveFeedbackButton::OnButtonClicked() {
    SubscriptionParentalGateScreen::Guard(FeedbackEmailPopup::Open);
}

}  // namespace ombrelo
