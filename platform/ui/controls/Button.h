/// Something to tap.
#pragma once

#include "platform/ui/controls/Control.h"

namespace engine {

class Button : public Control, public ClickHandler {
public:
    // Raised only for a click that passes `Accepts`; other clicks are dropped.
    Event<> OnClick;

    void OnPointerClick(const Pointer& pointer) override {
        if (Accepts(pointer)) OnClick.Raise();
    }
};

}  // namespace engine
