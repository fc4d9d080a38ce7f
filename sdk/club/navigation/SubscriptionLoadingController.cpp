/*
 * Holds back entry to the club until its configuration has come from the server. A request is kept
 * in m_request; if the configuration is there its scene opens at once, otherwise the loading view
 * appears and Wait, called from OnFrame, ends in the scene or in the retry view. Animate follows
 * m_state frame by frame, so showing and hiding need only a change of state. When no club scene is
 * left, NoticeClosing runs the request's closing action.
 */
#include "sdk/club/navigation/SubscriptionLoadingController.h"

#include "platform/base/Time.h"
#include "platform/scene/Template.h"
#include "sdk/club/analytics/SubscriptionFirebaseAnalytics.h"
#include "sdk/club/config/SubscriptionDataConfig.h"
#include "sdk/club/gate/SubscriptionParentalGateScreen.h"
#include "sdk/club/navigation/SubscriptionManager.h"
#include "sdk/club/signin/SubscriptionSignInScreen.h"
#include "sdk/core/util/TimeUtils.h"

namespace ombrelo {

using namespace engine;

using enum LoadingPanelState;

namespace {

constexpr float MIN_LOADING_SECONDS = 3;
constexpr float OVERLAY_ALPHA = 0.3f;
constexpr float HIDE_SPEED_FACTOR = 2;

/// Takes a copy, since an action may well make the next request.
void Run(std::function<void()> action) {
    if (action) action();
}

}  // namespace

SubscriptionLoadingController& SubscriptionLoadingController::GetController() {
    if (!s_instance) s_instance = Template(TEMPLATE).Instantiate<SubscriptionLoadingController>();
    return *s_instance;
}

void SubscriptionLoadingController::TryToOpenSubscriptionScene(bool check_if_enabled, Action on_scene_close,
                                                               Action on_pop_up_close,
                                                               SubscriptionButtonPlacement placement,
                                                               const std::string& sub_placement) {
    SubscriptionFirebaseAnalytics::OnUserOpenSubscriptionPanel(placement, sub_placement);
    TryOpenScene({SubscriptionManager::SUBSCRIPTION_SCENE_NAME(), check_if_enabled, on_scene_close, on_pop_up_close});
}

void SubscriptionLoadingController::TryToOpenParentGateScene(Action on_scene_close, Action on_pop_up_close) {
    TryOpenScene({SubscriptionManager::PARENTAL_GATE_SCENE(), false, on_scene_close, on_pop_up_close});
}

// Sets the state without Enter, so the current view stays visible while the card shrinks;
// Enter(disabled) would switch it off and drop the scale to 0 at once.
void SubscriptionLoadingController::HideAllPanels() {
    m_state = hide;
    Run(m_request.onPopUpClosed);
}

void SubscriptionLoadingController::OnCreate() {
    close_button->OnPressed.Subscribe(this, [this] {
        // The card can still be pressed while it shrinks. Without this test a second press would
        // run onPopUpClosed again.
        if (IsShowing()) HideAllPanels();
    });
    retry_button->OnPressed.Subscribe(this, [this] {
        if (IsShowing()) Retry();
    });
    Scenes::OnUnloaded.Subscribe(this, [this](const Scene& scene) {
        if (SubscriptionManager::IsSubscriptionScene(scene.Name())) StartRoutine(NoticeClosing());
    });
    // Brings the template's parts into line with the state before the first frame: both views off,
    // the card at scale 0 and inactive.
    Enter(disabled);
    Animate();
}

void SubscriptionLoadingController::OnFrame() {
    if (m_state == showing_loading) Wait();
    Animate();
}

bool SubscriptionLoadingController::IsShowing() const {
    return m_state == showing_loading || m_state == showing_retry;
}

void SubscriptionLoadingController::TryOpenScene(Request request) {
    m_request = std::move(request);
    if (!m_request.onPopUpClosed) m_request.onPopUpClosed = m_request.onSceneClosed;

    if (SubscriptionDataConfig::isLoaded && SubscriptionDataConfig::isLoadedFromServer) {
        // A panel left up by an earlier request goes without shrinking, since its scale drops
        // straight to 0.
        if (IsShowing()) Enter(disabled);
        return LoadSceneIfAllowed();
    }
    if (SubscriptionDataConfig::instance) SubscriptionDataConfig::instance->ReloadServerConfig();
    m_timer = MIN_LOADING_SECONDS;
    Enter(showing_loading);
}

void SubscriptionLoadingController::Retry() {
    // The stored name may end in the portrait suffix, hence the test of its beginning. Going back
    // through the public methods works out the name afresh, so a screen turned since the request
    // gets the right twin.
    if (m_request.scene.starts_with(SubscriptionManager::GATE_SCENE)) {
        return TryToOpenParentGateScene(m_request.onSceneClosed, m_request.onPopUpClosed);
    }
    TryToOpenSubscriptionScene(m_request.checkIfEnabled, m_request.onSceneClosed, m_request.onPopUpClosed,
                               SubscriptionButtonPlacement::none);
}

void SubscriptionLoadingController::Enter(LoadingPanelState state) {
    m_state = state;
    loading_panel->SetActive(state == showing_loading);
    retry_panel->SetActive(state == showing_retry);
    if (state == disabled) m_backgroundScale = 0;
}

void SubscriptionLoadingController::Wait() {
    // Two things must be over before the view changes: the load and the 3 seconds. A load of 1
    // second still waits for the timer, while one of 8 seconds holds the view for all 8.
    m_timer -= TimeUtils::capped_unscaled_delta_time();
    if (SubscriptionDataConfig::isCurrentlyLoading || m_timer > 0) return;
    if (!SubscriptionDataConfig::isLoadedFromServer) return Enter(showing_retry);
    Enter(disabled);
    LoadSceneIfAllowed();
}

void SubscriptionLoadingController::Animate() {
    const float step = Time::UnscaledDelta() * panel_appear_speed;
    // At a speed of 5 and a frame of 0.02 seconds the step is 0.1, so the card takes ten frames to
    // grow and five to shrink. Unscaled time keeps it moving when the game's time is stopped.
    m_backgroundScale = Clamp01(m_backgroundScale + (IsShowing() ? step : -HIDE_SPEED_FACTOR * step));
    background->SetActive(IsShowing() || m_backgroundScale > 0);
    background->SetLocalScale(Vec3(m_backgroundScale));
    overlay->SetAlpha(OVERLAY_ALPHA * m_backgroundScale);
    overlay->GetObject().SetActive(IsShowing());

    if (!loading_arrow->IsActive()) return;
    const Vec3 turn{0, 0, loading_arrow_rotation_speed * Time::UnscaledDelta()};
    loading_arrow->SetLocalRotation(loading_arrow->LocalRotation() - turn);
}

void SubscriptionLoadingController::LoadSceneIfAllowed() const {
    if (m_request.checkIfEnabled && !SubscriptionDataConfig::subscriptionEnabledOnPlatform) {
        Run(m_request.onPopUpClosed);
    } else if (m_request.scene == SubscriptionManager::PARENTAL_GATE_SCENE()) {
        SubscriptionParentalGateScreen::Guard([] { SubscriptionSignInScreen::Open({}); });
    } else if (m_request.scene == SubscriptionManager::SUBSCRIPTION_SCENE_NAME()) {
        SubscriptionManager::Open();
    }
}

Routine SubscriptionLoadingController::NoticeClosing() {
    // The check comes a frame after the unload. A club scene still loaded then, such as the club
    // screen under a closed sign-in screen, means that the visit is not over.
    co_await NextFrame();
    if (SubscriptionManager::SubscriptionScenesOpened()) co_return;
    SubscriptionFirebaseAnalytics::ClearPlacements();
    // Taken out of the request before it runs: two club scenes that unload together start two of
    // these routines, and the action must run once.
    Run(std::exchange(m_request.onSceneClosed, {}));
}

}  // namespace ombrelo
