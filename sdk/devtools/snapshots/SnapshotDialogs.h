/// The dialogs of a saved-data view. Each covers its view, and begins hidden.
#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "sdk/devtools/snapshots/GameSnapshotController.h"

namespace ombrelo {

/// Asks for a name.
class CreateSnapshotPopup final : public engine::Component {
public:
    // Raised only for text that passes ValidateInput. The dialog does not hide itself, so the
    // listener has to close it.
    engine::Event<const std::string&> ConfirmedEvent;
    engine::Event<> CanceledEvent;

    static CreateSnapshotPopup& AddTo(engine::Object& view);
    // Static, so the same test can be made without a dialog.
    static bool ValidateInput(std::string_view text);

private:
    void Confirm();

    engine::Ref<engine::InputField> m_field;
};

/// Asks yes or no.
class ConfirmationDialogPopup final : public engine::Component {
public:
    using Action = std::function<void()>;

    static ConfirmationDialogPopup& AddTo(engine::Object& view);

    /// Either action may be empty.
    void Present(std::string label, std::string cancel_text, std::string confirm_text, Action on_cancel,
                 Action on_confirm);
    // Can be called from code as well as by the button, with the same effect: the dialog closes
    // and its action, if there is one, runs.
    void Cancel() { Answer(m_onCancel); }
    void Confirm() { Answer(m_onConfirm); }

private:
    // Takes the member by reference so that it can empty it.
    void Answer(Action& action);

    engine::Ref<engine::Label> m_label;
    engine::Ref<engine::Label> m_cancelText;
    engine::Ref<engine::Label> m_confirmText;
    Action m_onCancel;
    Action m_onConfirm;
};

// Asks for a user name and password and logs in through the controller, which keeps the token. The
// form itself holds no more than its fields.
class LoginForm final : public engine::Component {
public:
    using Message = GameSnapshotController::Message;

    // Raised when the token is already in place, but before the form has hidden itself.
    engine::Event<> LoggedInEvent;

    static LoginForm& AddTo(engine::Object& view);

    // Without a message the info text is empty when the form opens.
    void Show(const std::optional<Message>& message = {});
    void SetInfoText(const Message& message);
    void OnSubmitForm() { StartRoutine(Submit()); }

private:
    // Clearing on both changes means that a typed password does not outlast the showing of the
    // form, whichever way it was closed.
    void OnEnable() override { Clear(); }
    void OnDisable() override { Clear(); }

    engine::Routine Submit();
    void ClearFields();
    void Clear();

    engine::Ref<engine::InputField> m_username;
    engine::Ref<engine::InputField> m_password;
    engine::Ref<engine::Label> m_info;
};

}  // namespace ombrelo
