/// The club's page in the debug console: the testers' switches, and the sign-in provider of the moment.
#pragma once

#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace ombrelo {

/// A switch is a saved int, "subscription_" + `settings_value`, which is on when it is 1.
class SubscriptionTabButtonScript : public engine::Component {
public:
    std::string setting_name;
    std::string settings_value;
    engine::Ref<engine::Label> textTitle;
    engine::Ref<engine::Label> textButton;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> img;
    bool isEnabled = false;

    void Click();

private:
    void OnCreate() override;
    void Show();
};

/// Follows the provider while the console is open.
class SubscriptionTabTextUpdate : public engine::Component {
public:
    engine::Ref<engine::Label> textTitle;

private:
    void OnFrame() override;
};

struct SubscriptionTab {
    static constexpr const char* NAME = "Subscription";
    static constexpr const char* TEMPLATE = "DebugConsole_ContentSubscription";

    static void Build(engine::Object& tab);

    /// Once the console is there.
    static void AddToConsole();
};

}  // namespace ombrelo
