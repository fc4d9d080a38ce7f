/*
 * Moves an ad slot through its states. Enabling it registers it with AdServices and asks for an
 * ad, a connector that fills it calls SetShowing, and disabling it takes it off the list and
 * forgets the connector.
 */
#include "sdk/ads/slots/InGameAdUnit.h"

#include <utility>

#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "sdk/ads/AdService.h"
#include "sdk/ads/AdServices.h"

namespace ombrelo {

void InGameAdUnit::SetHandleClick(bool handleClick) {
    // The new value is stored before the event is raised, so a listener that reads HandleClick
    // sees it.
    if (std::exchange(m_handleClick, handleClick) != handleClick)
        HandleClickStateChangedEvent.Raise(*this, handleClick);
}

AdService* InGameAdUnit::ActiveService() const {
    return m_activeService;
}

bool InGameAdUnit::Show() {
    return m_state != State::ShowingAd && AdServices::ShowAd(AdLocation::KEYWORD_IN_GAME, {}, {this});
}

void InGameAdUnit::Reset() {
    m_activeService = nullptr;
    m_state = State::Disabled;
}

void InGameAdUnit::SetShowing(AdService& service) {
    if (m_state != State::Enabled) return;
    m_activeService = service;
    m_state = State::ShowingAd;
}

void InGameAdUnit::Interact() {
    if (InteractableUnit) InteractEvent.Raise(*this);
}

void InGameAdUnit::OnCreate() {
    if (!deactivatePlaceholderRendererOnAwake || !Placeholder) return;
    if (auto* renderer = Placeholder->Get<engine::Renderer>()) renderer->SetEnabled(false);
    if (auto* graphic = Placeholder->Get<engine::Graphic>()) graphic->SetEnabled(false);
}

void InGameAdUnit::OnEnable() {
    AdServices::AddInGameAdUnit(*this);
    // This must precede Show: a connector that calls SetShowing during the request would be
    // ignored by a slot that is still Disabled.
    m_state = State::Enabled;
    Show();
}

void InGameAdUnit::OnDisable() {
    AdServices::RemoveInGameAdUnit(*this);
    Reset();
}

}  // namespace ombrelo
