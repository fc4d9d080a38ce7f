/// Lets the logo fit a screen that is held upright.
#pragma once

#include "platform/base/Screen.h"
#include "platform/scene/Object.h"

namespace ombrelo {

class OrientationFix : public engine::Component {
public:
    static constexpr float PORTRAIT_SCALE = 0.3f;

    /// The picture and the word mark; either may be missing.
    engine::Ref<engine::Object> owl;
    engine::Ref<engine::Object> vexa;

private:
    void OnStart() override {
        if (engine::Screen::Orientation() != engine::ScreenOrientation::Portrait) return;
        for (engine::Object* part : {owl.Get(), vexa.Get()}) {
            if (part) part->SetLocalScale({PORTRAIT_SCALE, PORTRAIT_SCALE, part->LocalScale().z});
        }
    }
};

}  // namespace ombrelo
