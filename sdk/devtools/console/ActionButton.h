/// The hidden area that counts taps. It only watches the pointer, so every press still reaches what lies under it.
#pragma once

#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace ombrelo {

class ActionButton final : public engine::Component {
public:
    /// Taps in a row; one anywhere else ends the row.
    static inline int actions_couted = 0;

    static void Reset() { actions_couted = 0; }

private:
    void OnStart() override { Reset(); }

    void OnFrame() override {
        if (!engine::Input::PrimaryPressed()) return;
        const bool inside =
            engine::RectTransform::Of(GetObject()).ContainsScreenPoint(engine::Input::PrimaryPosition());
        actions_couted = inside ? actions_couted + 1 : 0;
    }
};

}  // namespace ombrelo
