/*
 * Connects buttons in the game's scenes to the club's loading controller. The join button follows
 * the club's configuration and hides the panel ad while the club is open. The fallback buttons
 * share their tap handling in ClubFallbackButton and differ only in OpenClub, which picks the
 * destination.
 */
#include "sdk/club/navigation/EntryButtons.h"

#include "platform/animation/Tweens.h"
#include "platform/scene/Scenes.h"
#include "sdk/ads/AdServices.h"
#include "sdk/ads/slots/PanelAdController.h"
#include "sdk/club/analytics/SubscriptionFirebaseAnalytics.h"
#include "sdk/club/config/SubscriptionDataConfig.h"
#include "sdk/club/navigation/SubscriptionLoadingController.h"
#include "sdk/club/util/SubscriptionSoundManager.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr float PRESSED_SCALE = 0.85f;
constexpr float PRESS_SECONDS = 0.15f;

}  // namespace

void SubscriptionJoinButton::OnCreate() {
    instance = this;
    m_adController = Scenes::FindComponent<PanelAdController>();
    GetObject().Require<Button>().OnClick.Subscribe(this, &SubscriptionJoinButton::OpenSubscriptionScreen);
    SubscriptionDataConfig::onLoad.Subscribe(this, &SubscriptionJoinButton::CheckConfig);
    // The configuration may have arrived before this button subscribed, so its present state is
    // applied right away too.
    CheckConfig();
}

void SubscriptionJoinButton::OnEnable() {
    if (adIcon) adIcon->SetActive(showAdIcon);
}

void SubscriptionJoinButton::CheckConfig() {
    // An impression counts only once the configuration has come from the server, not for values
    // held before that.
    if (SubscriptionDataConfig::isLoadedFromServer) SubscriptionFirebaseAnalytics::SubscriptionButtonImpression();
    GetObject().SetActive(SubscriptionDataConfig::subscriptionEnabledOnPlatform);
}

void SubscriptionJoinButton::OpenSubscriptionScreen() {
    SubscriptionFirebaseAnalytics::SubscriptionButtonClick();
    if (m_adController) m_adController->Hide();
    // Captures the ad controller rather than this, so the callback does not need the button to
    // exist still. The controller is checked again because it may be gone by then.
    const auto showAdAgain = [ad = m_adController] {
        if (ad) ad->Show();
    };
    SubscriptionLoadingController::GetController().TryToOpenSubscriptionScene(true, showAdAgain, {},
                                                                              SubscriptionButtonPlacement::intro);
}

void ClubFallbackButton::OnCreate() {
    GetObject().Require<Button>().OnClick.Subscribe(this, &ClubFallbackButton::OnTap);
    GetObject().SetActive(false);
}

void ClubFallbackButton::CheckState() {
    // Only the image is switched. The object has to stay active, because OnFrame repeats this
    // check and could not bring the button back otherwise. Until the configuration is loaded the
    // image stays hidden.
    buttonImage->SetEnabled(SubscriptionDataConfig::isLoaded && !SubscriptionDataConfig::subscriptionEnabledOnPlatform);
}

void ClubFallbackButton::OnTap() {
    // Without a controller of its own the button hides the panel ad through the shared service.
    panelAdController ? panelAdController->Hide() : AdServices::HidePanelAd(true);

    const auto springBack = [this] { Tweens::Scale(GetObject(), Vec3(1), PRESS_SECONDS, {.ease = Ease::QuadOut}); };
    // Ends the motion of an earlier tap, which would otherwise pull at the same scale.
    Tweens::Cancel(GetObject());
    // Down to 0.85 in 0.15 seconds and back in another 0.15. The club is opened without waiting
    // for this.
    Tweens::Scale(GetObject(), Vec3(PRESSED_SCALE), PRESS_SECONDS, {.ease = Ease::QuadIn, .onComplete = springBack});
    SubscriptionSoundManager::PlaySound(SubscriptionSound::ButtonClick);
    OpenClub();
}

void SubscribedInfoButton::OpenClub() {
    // Unlike the join button, this passes false and empty callbacks, so the panel ad hidden by
    // OnTap is not shown again from here.
    SubscriptionLoadingController::GetController().TryToOpenSubscriptionScene(false, {}, {},
                                                                              SubscriptionButtonPlacement::intro);
}

void SubscriptionLoginButton::OpenClub() {
    SubscriptionLoadingController::GetController().TryToOpenParentGateScene();
}

}  // namespace ombrelo
