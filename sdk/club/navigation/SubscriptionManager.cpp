/*
 * Loads the club's scenes over the game's, and runs the arrival and departure of the club screen.
 * Loading puts up the blocker, which the screen's OnCreate disables; closing slides the screen out
 * and then unloads its scene. The component stores itself in the static instance as it wakes, and
 * the static closing methods work through that.
 */
#include "sdk/club/navigation/SubscriptionManager.h"

#include <map>

#include "sdk/ads/AdServices.h"
#include "sdk/club/account/Authentication.h"
#include "sdk/club/analytics/SubscriptionFirebaseAnalytics.h"
#include "sdk/club/popups/SubscriptionPopup.h"

namespace ombrelo {

using namespace engine;

bool SubscriptionManager::IsSubscriptionScene(std::string_view name) {
    // Both twins are tried for each name: "Signin_Screen" matches, and so does
    // "Signin_Screen_Portrait".
    return std::ranges::any_of(std::array{CLUB_SCENE, GATE_SCENE, SIGN_IN_SCENE, GAMES_SCENE},
                               [name](const char* scene) { return name == scene || name == TwinOf(scene, true); });
}

bool SubscriptionManager::SubscriptionScenesOpened() {
    return std::ranges::any_of(Scenes::Loaded(), [](const Scene* scene) { return IsSubscriptionScene(scene->Name()); });
}

bool SubscriptionManager::LoadBehindBlocker(const std::string& scene) {
    static std::map<std::string, SceneOperationPtr> loads;
    SceneOperationPtr& load = loads[scene];
    // Refusing a load that is still running keeps a quick second press from stacking two copies of
    // the scene.
    if (Scenes::FindLoaded(scene) || (load && !load->isDone)) return false;
    load = Scenes::LoadAsync(scene, LoadMode::Additive);
    BlockerPopup::Open();
    return true;
}

void SubscriptionManager::CloseSubscriptionScene() {
    SubscriptionFirebaseAnalytics::ClosedSubscriptionPanel();
    if (ParentalGateSceneOpened()) return;
    if (!instance) return UnloadSubscriptionScene();

    // A tween still running on the screen would pull against the slide out.
    Tweens::Cancel(instance->rootRectTransform->GetObject());
    club::SlideTo(*instance->rootRectTransform, club::BelowScreen(), UnloadSubscriptionScene);
}

void SubscriptionManager::UnloadSubscriptionScene() {
    // Its own scene, since the screen may have been turned while it was open.
    Scene* scene = instance ? &instance->GetObject().GetScene() : Scenes::FindLoaded(SUBSCRIPTION_SCENE_NAME());
    if (scene) Scenes::UnloadAsync(*scene);
}

void SubscriptionManager::SignOut(bool manualClick) {
    if (manualClick) SubscriptionFirebaseAnalytics::SignOutClick();
    AdServices::SetState(AdServices::STATE_LOADING_CONFIG);
    Authentication::SignOut(false);
}

void SubscriptionManager::OnCreate() {
    BlockerPopup::Disable();
    instance = this;
    AdServices::HidePanelAd(false);
}

void SubscriptionManager::OnStart() {
    club::SlideIn(*rootRectTransform);
}

void SubscriptionScreenRoot::OnCreate() {
    // A second root removes itself, so SetEnabled goes on switching the first.
    if (instance) return GetObject().Destroy();
    instance = this;
}

}  // namespace ombrelo
