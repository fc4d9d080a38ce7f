/// A box that is ticked or not.
#pragma once

#include "platform/ui/controls/Control.h"

namespace engine {

class Toggle final : public Control, public ClickHandler {
public:
    Ref<Object> mark;  // active while it is on

    Event<bool> OnValueChanged;

    bool IsOn() const { return m_on; }

    void SetOn(bool on, bool notify = true) {
        if (mark) mark->SetActive(on);
        if (on == m_on) return;
        m_on = on;
        if (notify) OnValueChanged.Raise(on);
    }

    void OnPointerClick(const Pointer& pointer) override {
        if (Accepts(pointer)) SetOn(!m_on);
    }

private:
    bool m_on = false;
};

}  // namespace engine
