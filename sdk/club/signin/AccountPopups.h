/// The popups around a signed-in account: its settings with the user id, its deletion, and the feedback form.
#pragma once

#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/Toggle.h"
#include "sdk/club/popups/SubscriptionPopup.h"

namespace ombrelo {

class UserSettingsPopup : public SubscriptionPopup {
public:
    static constexpr const char* TEMPLATE = "UserSettingsPopup";
    static constexpr const char* COPIED_TOAST = "User ID copied!";

    engine::Ref<engine::Object> deleteAccountButton;
    engine::Ref<engine::Object> bottomButtonHolder;
    engine::Ref<engine::Object> pseudoIDTextGroup;
    engine::Ref<engine::Label> pseudoIDText;
    engine::Color pseudoIDColor = engine::WHITE;
    engine::Ref<engine::Object> signedOutGroup;  // in place of the user id, while nobody is signed in

    static void Open();

    void OnClickPseudoID();
    void OnClickDelete();
    /// Without an account there is nothing to set: the popup offers one.
    void OnClickJoin();

private:
    void OnActivated() override;
    void OnDeactivated() override;

    void Refresh(bool signedIn);
};

class DeleteAccountPopup : public SubscriptionPopup {
public:
    static constexpr const char* TEMPLATE = "DeleteAccountPopup";

    static void Open();

    void Show() override;
    void OnClickCancel();
    void OnClickClose() override { OnClickCancel(); }

    /// Past the parental gate, with a fresh token of the provider that signed in.
    void OnClickDelete();

    /// What follows the gate; also for tests.
    static void DeleteAfterGate(bool passed);
    static void DeleteWithToken(const std::optional<std::string>& token);
};

class FeedbackEmailPopup : public SubscriptionPopup {
public:
    static constexpr const char* TEMPLATE = "FeedbackEmailPopup";

    engine::Ref<engine::CanvasGroup> rootMainGroupInitial;
    engine::Ref<engine::CanvasGroup> rootMainGroupAfter;
    engine::Ref<engine::RectTransform> consentGroup;
    engine::Ref<engine::RectTransform> emailGroup;
    engine::Ref<engine::Toggle> checkbox;
    engine::Ref<engine::Image> checkImage;
    engine::Ref<engine::Image> boxImage;
    engine::Ref<engine::Label> consentText;
    engine::Ref<engine::InputField> inputField;
    engine::Color consentGivenColor = engine::WHITE;
    engine::Color consentNotGivenColor = engine::BLACK;
    float shakeStrength = 50;
    float singleShakeTime = 0.25f;  // seconds

    static void Open();

    void Show() override;
    void ToggleConsentButtonClicked() { Recolour(); }
    void SubmitButtonClicked();

private:
    void OnCreate() override;

    void Recolour();
    /// Unless it is shaking already.
    static void Shake(engine::RectTransform& rect, float target, float seconds, engine::TweenId& shake);
    void OnAnswer(bool stored);

    float m_consentGroupShakeTarget = 0;
    float m_emailGroupShakeTarget = 0;
    engine::TweenId m_consentShake = 0;
    engine::TweenId m_emailShake = 0;
};

class GiveFeedbackButton {
public:
    static void OnButtonClicked();
};

/// The templates of the popups above and of the suggestion to sign in.
void RegisterAccountPopups();

}  // namespace ombrelo
