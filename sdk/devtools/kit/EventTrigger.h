/// Lets a template react to one of its objects being shown and hidden.
#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace ombrelo::debug_console {

class EventTrigger final : public engine::Component {
public:
    engine::Event<> EnabledEvent;
    engine::Event<> DisabledEvent;

private:
    void OnEnable() override { EnabledEvent.Raise(); }
    void OnDisable() override { DisabledEvent.Raise(); }
};

}  // namespace ombrelo::debug_console
