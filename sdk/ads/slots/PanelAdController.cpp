/*
 * Asks for the start panel's ad until one can be shown, then shows it once. Show chooses between
 * waiting and showing, OnFrame repeats it while waiting, and Hide ends either state.
 */
#include "sdk/ads/slots/PanelAdController.h"

#include "platform/base/Log.h"
#include "sdk/ads/AdServices.h"
#include "sdk/core/club/SubscriptionFacade.h"
#include "sdk/core/reporting/SDKDebug.h"

namespace ombrelo {

void PanelAdController::Show() {
    if (!SubscriptionFacade::ConfigIsLoaded() || !SubscriptionFacade::PromoAdsEnabled()) return;
    if (m_printLogs) engine::Log::Info("PanelAdController.Show");
    if (m_state == STATE_SHOWING) return;

    m_state = AdServices::CanShowAd(AdLocation::KEYWORD_START_PANEL, true) ? STATE_SHOWING : STATE_WAITING;
    // Its answer tells nothing: a panel is no full-screen show, so a connector may put it up and answer false.
    if (m_state == STATE_SHOWING) AdServices::ShowAd(AdLocation::KEYWORD_START_PANEL);
}

void PanelAdController::Hide() {
    if (m_printLogs) engine::Log::Info("PanelAdController.Hide");
    AdServices::HidePanelAd(animationOnClose);
    m_state = STATE_DISABLED;
}

void PanelAdController::OnStart() {
    if (autoShow && m_state == STATE_DISABLED) {
        // Show returns early, without touching the state, while the club's configuration is
        // missing or forbids ads. Waiting must therefore be set first, or OnFrame would not try
        // again.
        m_state = STATE_WAITING;
        Show();
    }
    m_printLogs = SDKDebug::IsServiceInTestMode(SDKDebug::ServiceName::VexaAds);
}

void PanelAdController::OnFrame() {
    if (m_state == STATE_WAITING) Show();
}

void PanelAdController::OnDestroy() {
    if (autoClose) Hide();
}

}  // namespace ombrelo
