/// The buttons in the game's own scenes that lead into the club.
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/controls/Button.h"

namespace ombrelo {

class PanelAdController;

/// Beside a `Button`. Its object is active exactly while the club is enabled for this game.
class SubscriptionJoinButton : public engine::Component {
public:
    static inline engine::Ref<SubscriptionJoinButton> instance;

    engine::Ref<engine::Object> adIcon;  // optional
    bool showAdIcon = false;

    void OpenSubscriptionScreen();

private:
    void OnCreate() override;
    void OnEnable() override;

    void CheckConfig();

    engine::Ref<PanelAdController> m_adController;
};

/// The base of the buttons for where the club is not enabled, beside a `Button`. Such a button switches its object
/// off as it wakes, and stays away until the game activates it.
class ClubFallbackButton : public engine::Component {
public:
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<PanelAdController> panelAdController;  // optional

private:
    void OnCreate() override;
    void OnEnable() override { CheckState(); }
    void OnFrame() override { CheckState(); }

    void CheckState();
    void OnTap();
    virtual void OpenClub() = 0;
};

class SubscribedInfoButton : public ClubFallbackButton {
private:
    void OpenClub() override;
};

/// Leads through the parental gate to the sign-in screen.
class SubscriptionLoginButton : public ClubFallbackButton {
private:
    void OpenClub() override;
};

}  // namespace ombrelo
