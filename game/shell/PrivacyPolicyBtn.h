/// What the privacy button calls.
#pragma once

#include "game/shell/Engine.h"
#include "sdk/core/privacy/PrivacyPolicyController.h"

namespace game {

class PrivacyPolicyBtn : public Component {
public:
    void Show() { ombrelo::PrivacyPolicyController::Show(); }
};

}  // namespace game
