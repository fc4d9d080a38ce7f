/// The small components that a game places in its start scenes.
#pragma once

#include "platform/base/Screen.h"
#include "platform/ui/RectTransform.h"

namespace ombrelo {

/// Puts the club's start panel beside its own object, if the build has a club.
class StartSceneController : public engine::Component {
public:
    static constexpr const char* PANEL_TEMPLATE = "SubscriptionPanel";

    /// Leaves the panel's club button as the template has it.
    bool disable_default_subscription_panel = false;

private:
    void OnStart() override { LoadSubscriptionPanel(); }
    void LoadSubscriptionPanel() const;
};

/// Marks a game's intro scene.
class IntroSceneController : public engine::Component {};

/// Notes for a canvas's owner; the SDK does not read them.
class CanvasHelper : public engine::Component {
public:
    engine::Ref<engine::RectTransform> safeAreaRect;
    engine::ScreenOrientation orientation = engine::ScreenOrientation::LandscapeLeft;
};

}  // namespace ombrelo
