/*
 * Builds the three dialogs that cover a saved-data view and handles what the user does in them.
 * AddDialog lays down a hidden veil with a card on it, and each AddTo fills the card and connects
 * its controls to the dialog component on the veil. The name dialog only raises events and leaves
 * closing to its listeners, the confirmation hides itself and runs the chosen action, and the
 * login form talks to GameSnapshotController in a routine. Showing a dialog means activating the
 * veil's object, and the login form clears itself whenever that changes.
 */
#include "sdk/devtools/snapshots/SnapshotDialogs.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "sdk/devtools/kit/ConsoleRows.h"
#include "sdk/devtools/kit/EventTrigger.h"
#include "sdk/devtools/snapshots/SnapshotFiles.h"

namespace ombrelo {

using namespace engine;
using namespace console_look;
using enum GameSnapshotController::Message::Type;

namespace {

constexpr Color VEIL = Rgb(0x0d0f15, 0.85f);
// Hangs from the top edge by its own top middle, 48 units down and 400 wide. The height of 0 is
// only a start, as the ContentSizeFitter sets it from the rows.
constexpr RectDef BOX{anchor::TOP, {0, -48}, {400, 0}, Vec2(0.5f, 1)};
// Limits what can be typed into the field; ValidateInput does not check the length.
constexpr std::size_t LONGEST_NAME = 60;
constexpr float SUCCESS_SHOWN_SECONDS = 0.5f;

// The dialog component sits on the veil and not on the box, so a dialog that deactivates its own
// object hides the veil and the card together. The veil is made inactive before the component is
// added, so a dialog begins hidden.
template <class Dialog>
std::pair<Dialog&, ConsoleRows> AddDialog(Object& view, std::string name) {
    Object& veil = AddImage(view, std::move(name), Stretch(), {.color = VEIL}).GetObject();
    veil.SetActive(false);
    Object& box = AddRect(veil, "Box", BOX).GetObject();
    box.Add<ContentSizeFitter>();
    const ConsoleRows rows = ConsoleRows::AsCard(box);
    box.Require<LayoutGroup>().SetPadding(2 * GAP);
    return {veil.Add<Dialog>(), rows};
}

}  // namespace

CreateSnapshotPopup& CreateSnapshotPopup::AddTo(Object& view) {
    const auto [popup, rows] = AddDialog<CreateSnapshotPopup>(view, "CreateSnapshotPopup");
    rows.Text("Label", "Name the snapshot");
    InputField& field = rows.Field("SnapshotName", {.placeholder = "Name", .characterLimit = LONGEST_NAME});
    const ConsoleRows buttons = rows.Row("Buttons");
    // The capture refers to the component itself, because the pair holds a reference, so it stays
    // good after the local names here are gone.
    buttons.Button("CancelButton", "Cancel", NEUTRAL).OnClick.Subscribe(&popup, [&popup = popup] {
        popup.CanceledEvent.Raise();
    });
    Button& confirm = buttons.Button("ConfirmButton", "Save");
    // The field begins empty, which is no valid name. From then on OnValueChanged keeps the button
    // in step with the text.
    confirm.interactable = false;
    confirm.OnClick.Subscribe(&popup, &CreateSnapshotPopup::Confirm);

    popup.m_field = field;
    field.OnValueChanged.Subscribe(&confirm,
                                   [&confirm](const std::string& text) { confirm.interactable = ValidateInput(text); });
    field.OnSubmit.Subscribe(&popup, [&popup = popup](const std::string&) { popup.Confirm(); });
    // Each time the dialog is shown the field starts empty and focused, so a name typed earlier
    // does not come back.
    field.GetObject().Add<debug_console::EventTrigger>().EnabledEvent.Subscribe(&field, [&field] {
        field.SetText("");
        field.Focus();
    });
    return popup;
}

// Spaces at the ends do not count: " a " is judged as "a", and spaces alone are refused like an
// empty name.
bool CreateSnapshotPopup::ValidateInput(std::string_view text) {
    return snapshot_files::IsPlainName(Trim(text));
}

void CreateSnapshotPopup::Confirm() {
    // Checked again because submitting from the field gets here without passing the button, which
    // may be disabled at that moment.
    if (ValidateInput(m_field->Text())) ConfirmedEvent.Raise(std::string(m_field->Text()));
}

ConfirmationDialogPopup& ConfirmationDialogPopup::AddTo(Object& view) {
    const auto [dialog, rows] = AddDialog<ConfirmationDialogPopup>(view, "ConfirmationDialog");
    dialog.m_label = rows.Text("Label");
    const ConsoleRows buttons = rows.Row("Buttons");
    // The captions are left empty because Present sets them for each question, which lets one
    // dialog serve them all.
    Button& cancel = buttons.Button("CancelButton", "", NEUTRAL);
    Button& confirm = buttons.Button("ConfirmButton", "", DANGER);
    cancel.OnClick.Subscribe(&dialog, &ConfirmationDialogPopup::Cancel);
    confirm.OnClick.Subscribe(&dialog, &ConfirmationDialogPopup::Confirm);
    dialog.m_cancelText = CaptionOf(cancel);
    dialog.m_confirmText = CaptionOf(confirm);
    return dialog;
}

void ConfirmationDialogPopup::Present(std::string label, std::string cancel_text, std::string confirm_text,
                                      Action on_cancel, Action on_confirm) {
    m_label->SetText(std::move(label));
    m_cancelText->SetText(std::move(cancel_text));
    m_confirmText->SetText(std::move(confirm_text));
    // Both actions are replaced, so nothing is left over from an earlier question that was not
    // answered this way.
    m_onCancel = std::move(on_cancel);
    m_onConfirm = std::move(on_confirm);
    GetObject().SetActive(true);
}

// Hides the dialog first and empties the stored action before running it. An action may therefore
// call Present for a further question: the dialog stays open and the new action is not
// overwritten. Answering twice runs the action once.
void ConfirmationDialogPopup::Answer(Action& action) {
    GetObject().SetActive(false);
    if (const Action chosen = std::exchange(action, {})) chosen();
}

LoginForm& LoginForm::AddTo(Object& view) {
    const auto [form, rows] = AddDialog<LoginForm>(view, "LoginForm");
    rows.Text("Label", "Log in to the saved-data manager");
    form.m_username = rows.Field("Username", {.placeholder = "User name"});
    form.m_password = rows.Field("Password", {.placeholder = "Password", .password = true});
    form.m_password->OnSubmit.Subscribe(&form, [&form = form](const std::string&) { form.OnSubmitForm(); });
    rows.Button("LoginButton", "Log In").OnClick.Subscribe(&form, &LoginForm::OnSubmitForm);
    form.m_info = rows.Text("LoginInfo");
    return form;
}

void LoginForm::Show(const std::optional<Message>& message) {
    // Activating comes first, because OnEnable clears the info text and would wipe a message set
    // before it.
    GetObject().SetActive(true);
    if (message) SetInfoText(*message);
}

void LoginForm::SetInfoText(const Message& message) {
    m_info->SetText(message.text);
    m_info->color = message.GetTextColor();
}

Routine LoginForm::Submit() {
    // The texts are copied before the wait, as the fields may be cleared while the server is
    // answering. Trim serves only the check for emptiness; both are sent as typed.
    const std::string username = m_username->Text();
    const std::string password = m_password->Text();
    if (Trim(username).empty() || Trim(password).empty()) {
        SetInfoText({"Username/password cannot be empty.", Error});
        co_return;
    }

    SetInfoText({"Authenticating...", Info});
    const std::optional<LoginResponse> answer = co_await GameSnapshotController::Authenticate(username, password);
    // No readable answer came, so the fields keep their text and the user can simply try again.
    if (!answer) {
        SetInfoText({"Failed communicating with server.", Error});
    } else if (answer->status == ResponseCodes::STATUS_SUCCESS) {
        SetInfoText({"Authenticated successfully.", Success});
        // Listeners hear of the login at once, while the form stays for half a second so that the
        // success can be read. Hiding it then runs OnDisable, which clears the user name and the
        // password.
        LoggedInEvent.Raise();
        co_await RealSeconds(SUCCESS_SHOWN_SECONDS);
        GetObject().SetActive(false);
    } else if (answer->status == ResponseCodes::STATUS_FAILED) {
        SetInfoText({"Authentication failed.", Error});
        ClearFields();
    } else {
        SetInfoText({"Unhandled response from server.", Error});
        Log::Warning("Unhandled login response with status: {}", answer->status);
    }
}

void LoginForm::ClearFields() {
    m_username->SetText("");
    m_password->SetText("");
}

void LoginForm::Clear() {
    ClearFields();
    // An empty Message has no text and the type Info, so the label also goes back to white after
    // an error.
    SetInfoText({});
}

}  // namespace ombrelo
