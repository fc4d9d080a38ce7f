/*
 * Ties the club screen's sign-in panel and header bar to the state of the account, and their
 * buttons to what they open. Both views listen to the same two events but ignore the value these
 * carry, and ask `HasFullAccount` afresh. Both sign-in buttons share one path, which leads through
 * the parental gate.
 */
#include "sdk/club/signin/AccountPanels.h"

#include "sdk/club/account/AuthenticationData.h"
#include "sdk/club/analytics/SubscriptionFirebaseAnalytics.h"
#include "sdk/club/gate/SubscriptionParentalGateScreen.h"
#include "sdk/club/signin/AccountPopups.h"
#include "sdk/club/signin/SubscriptionSignInScreen.h"
#include "sdk/club/texts/SubscriptionLocalizationManager.h"

namespace ombrelo {

using namespace engine;

namespace {

void OpenSignInPastGate() {
    SubscriptionParentalGateScreen::Guard([] { SubscriptionSignInScreen::Open({}); });
}

}  // namespace

void SignInGroup::SignInButtonClicked() {
    // Drops further taps while the gate is open, before they are counted or open it again.
    if (SubscriptionManager::ParentalGateSceneOpened()) return;
    SubscriptionFirebaseAnalytics::ClickedSignInFromFirstScene();
    OpenSignInPastGate();
}

void SignInGroup::OnCreate() {
    // Subscribed for as long as it lives, so that it also comes back from being hidden.
    AuthenticationData::OnSignedInStateChanged.Subscribe(this, [this](bool) { Refresh(); });
    AuthenticationData::OnAnonymousUserValueChanged.Subscribe(this, [this](bool) { Refresh(); });
}

void SignInGroup::Refresh() {
    // `OnEnable` comes here too, so with a full account the panel switches itself off again
    // whenever it is activated.
    GetObject().SetActive(!AuthenticationData::HasFullAccount());
}

void TopHeaderBar::SettingsButtonClicked() {
    UserSettingsPopup::Open();
}

void TopHeaderBar::SignOutButtonClicked() {
    SubscriptionManager::SignOut(true);
}

void TopHeaderBar::CloseButtonClicked() {
    SubscriptionManager::CloseSubscriptionScene();
}

void TopHeaderBar::OnEnable() {
    AuthenticationData::OnSignedInStateChanged.Subscribe(this, [this](bool) { Refresh(); });
    AuthenticationData::OnAnonymousUserValueChanged.Subscribe(this, [this](bool) { Refresh(); });
    // Makes up for changes that came while the bar was inactive and not subscribed.
    Refresh();
}

void TopHeaderBar::OnDisable() {
    AuthenticationData::OnSignedInStateChanged.Unsubscribe(this);
    AuthenticationData::OnAnonymousUserValueChanged.Unsubscribe(this);
}

void TopHeaderBar::Refresh() {
    // The button's object must be set, while the two labels may be absent.
    signOutButtonObject->SetActive(AuthenticationData::HasFullAccount());
    if (profileText) profileText->SetText(ClubText("btn_settings_v2"));
    if (signOutText) signOutText->SetText(ClubText("btn_signout_v2"));
}

void SuggestSignInPopup::Open() {
    Create<SuggestSignInPopup>(TEMPLATE).Show();
}

void SuggestSignInPopup::SignInButtonClicked() {
    // This only begins the fade, so the gate opens while the popup is still on its way out.
    Close();
    OpenSignInPastGate();
}

}  // namespace ombrelo
