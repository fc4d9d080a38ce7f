/*
 * Finds the slot on its own object or on a parent, follows that slot's click switch, and turns
 * pointer clicks into Interact calls while enabled.
 */
#include "sdk/ads/slots/InGameAdUnitClickHandler.h"

#include "platform/physics/Collider.h"
#include "platform/ui/Graphic.h"

namespace ombrelo {

void InGameAdUnitClickHandler::OnPointerClick(const engine::Pointer&) {
    if (IsEnabled() && m_adUnit) m_adUnit->Interact();
}

void InGameAdUnitClickHandler::OnCreate() {
    m_adUnit = GetObject().InParents<InGameAdUnit>();
    SetEnabled(m_adUnit && m_adUnit->HandleClick());
    if (m_adUnit) m_adUnit->HandleClickStateChangedEvent.Subscribe(this, &InGameAdUnitClickHandler::ApplyHandleClick);
}

void InGameAdUnitClickHandler::ApplyHandleClick(InGameAdUnit& slot, bool handleClick) {
    SetEnabled(handleClick);
    // A UI slot is hit through its graphic, a mesh or sprite through its collider. An object that
    // lacks the one needed is left as it is.
    if (slot.AdRenderType != InGameAdUnit::RenderType::UI) {
        if (auto* collider = GetObject().Get<engine::Collider>()) collider->SetEnabled(handleClick);
    } else if (auto* graphic = GetObject().Get<engine::Graphic>()) {
        graphic->raycastTarget = handleClick;
    }
}

}  // namespace ombrelo
