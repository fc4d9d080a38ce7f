/// The sign-in screen: the privacy toggle and the build's provider button. It is reached only past the parental gate.
#pragma once

#include "platform/ui/controls/Toggle.h"
#include "sdk/club/account/AccountRecords.h"
#include "sdk/club/navigation/SlidingScreen.h"

namespace ombrelo {

/// A provider's button, which is clickable only while a sign-in may start.
class SignInButtonView : public engine::Component {
public:
    engine::Ref<engine::Button> button;

    bool Clickable() const { return m_clickable; }
    void SetClickableState(bool clickable) {
        m_clickable = clickable;
        UpdateUI();
    }

    virtual void UpdateUI() { button->interactable = m_clickable; }

private:
    bool m_clickable = false;
};

/// The Amazon store's button also changes its colours.
class AmazonSignInButtonView : public SignInButtonView {
public:
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Object> enabledForegroundImage;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Label> text;
    engine::Color enabledBackgroundColor = engine::WHITE, disabledBackgroundColor = engine::WHITE;
    engine::Color enabledIconColor = engine::BLACK, disabledIconColor = engine::WHITE;
    engine::Color enabledTextColor = engine::BLACK, disabledTextColor = engine::WHITE;

    void UpdateUI() override;
};

class SubscriptionSignInScreen : public SlidingScreen {
public:
    engine::Ref<engine::Toggle> privacyAndTermsToggle;
    std::vector<engine::Ref<SignInButtonView>> signInButtons;
    bool signInInProgress = false;

    /// While the screen is there or on its way, nothing changes and the first caller's callback stays.
    static void Open(Completion on_completed);

    /// For every provider button.
    void SignIn();

    void Close() override;

    /// For the builder, once the parts are there.
    void Bind();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void UpdateButtons();
    void OnSignedIn(const std::string& message, const UserData& user);
    void OnSignInFailed(const std::string& message);

    static inline Completion s_signInComplete;
};

void RegisterSignInScenes();

}  // namespace ombrelo
