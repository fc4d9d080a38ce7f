/// Makes a console button narrower while the screen is upright, so that a row still holds four.
#pragma once

#include "platform/ui/layout/LayoutElement.h"
#include "sdk/devtools/kit/ConsoleLook.h"

namespace ombrelo {

/// Needs a `LayoutElement` beside it.
class ButtonResize final : public engine::Component {
public:
    static constexpr engine::Vec2 PORTRAIT_SIZE{125, 40};

    engine::Vec2 landscapeSize{160, console_look::CONTROL_HEIGHT};

private:
    void OnEnable() override { Resize(); }
    void OnFrame() override { Resize(); }

    void Resize() const {
        const engine::Vec2 size = console_look::IsPortrait() ? PORTRAIT_SIZE : landscapeSize;
        GetObject().Require<engine::LayoutElement>().SetValues({.min = {0, size.y}, .preferred = size});
    }
};

}  // namespace ombrelo
