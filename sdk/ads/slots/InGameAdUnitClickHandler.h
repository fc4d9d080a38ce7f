/// Passes the taps on its object's graphic or collider to the in-game ad slot that it stands on or below.
#pragma once

#include "platform/input/Pointer.h"
#include "sdk/ads/slots/InGameAdUnit.h"

namespace ombrelo {

class InGameAdUnitClickHandler : public engine::Component, public engine::ClickHandler {
public:
    void OnPointerClick(const engine::Pointer& pointer) override;

private:
    void OnCreate() override;
    void ApplyHandleClick(InGameAdUnit& slot, bool handleClick);

    engine::Ref<InGameAdUnit> m_adUnit;
};

}  // namespace ombrelo
