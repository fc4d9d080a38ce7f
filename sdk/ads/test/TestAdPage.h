/// The looks of the test service's ads.
#pragma once

#include "platform/ui/Label.h"

namespace ombrelo {

struct TestAdsReferences : engine::Component {
    engine::Ref<engine::Label> textAdLocationName;
    engine::Ref<engine::Label> textAdTypeName;
};

/// What the page's two buttons do.
struct TestAdsEvents : engine::Component {
    void CloseCompleted();
    void CloseNotCompleted();
};

/// Covers the screen. Its buttons are named after their actions.
void BuildTestAdPage(engine::Object& page);

/// A red patch in the top right corner.
void BuildTestAdPanel(engine::Object& panel);

}  // namespace ombrelo
