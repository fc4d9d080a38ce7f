/// What the club screen shows of the account: the sign-in panel, which stays until a full account is signed in, and
/// the header bar's buttons.
#pragma once

#include "platform/ui/Label.h"
#include "sdk/club/popups/SubscriptionPopup.h"

namespace ombrelo {

class SignInGroup : public engine::Component {
public:
    /// Past the parental gate, to the sign-in screen.
    static void SignInButtonClicked();

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }

    void Refresh();
};

class TopHeaderBar : public engine::Component {
public:
    engine::Ref<engine::Object> signOutButtonObject;
    engine::Ref<engine::Label> profileText;
    engine::Ref<engine::Label> signOutText;

    static void SettingsButtonClicked();
    static void SignOutButtonClicked();
    static void CloseButtonClicked();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
};

class SuggestSignInPopup : public SubscriptionPopup {
public:
    static constexpr const char* TEMPLATE = "SuggestSignInPopup";

    static void Open();
    void SignInButtonClicked();
};

}  // namespace ombrelo
