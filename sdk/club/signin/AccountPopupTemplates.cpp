/*
 * Builds the four account popups and registers each builder for both orientations. A builder makes
 * a dialog, adds the popup's component to the root, lets it adopt the dialog, and then fills the
 * card from the top down, handing the popup the parts it works with. The two popups with one
 * message and one button share `BuildMessageCard`, the others lay out their own card. Raising the
 * close button comes last in each case.
 */
#include "sdk/club/signin/AccountPanels.h"
#include "sdk/club/signin/AccountPopups.h"
#include "sdk/club/texts/SubscriptionLocalizationManager.h"

namespace ombrelo {

using namespace engine;
using namespace club;

namespace {

/// The emblem's rectangle is as wide as the card: the close button must come after it to take its taps.
void RaiseClose(const Dialog& dialog) {
    // This changes the order only among the siblings there are now, so a part added to the card
    // afterwards would lie over the button again.
    dialog.close.GetObject().SetAsLastSibling();
}

constexpr float FIELD_HEIGHT = 72;
constexpr float ROW_SPACING = 16;
constexpr float COPY_ICON = 30;

struct Emblem {
    const char* icon;
    Color ink;
    Color pale;
};

/// A card that says one thing and offers one button, whose tap goes to the popup.
template <class Popup>
struct MessageCard {
    const char* name;
    Emblem emblem;
    const char* title;  // translation keys
    const char* description;
    // Not a translation key like the two above, but the name of the button's object; its words
    // come from `pill`.
    const char* button;
    PillDef pill;
    // A method of the same `Popup` that the card creates, so a handler of an unrelated popup does
    // not compile.
    void (Popup::*onClick)();
};

// Callers have to name `Popup` themselves, because the compiler cannot deduce it from a card
// written in braces.
template <class Popup>
void BuildMessageCard(Object& root, bool portrait, const MessageCard<Popup>& card) {
    const Dialog dialog = AddDialog(root, portrait, card.name);
    // The component has to exist before the button, which subscribes with its address. Both belong
    // to the same root.
    auto& popup = root.Add<Popup>();
    popup.Adopt(dialog);
    AddEmblem(dialog.card, card.emblem.icon, card.emblem.ink, card.emblem.pale);
    AddText(dialog.card, "Title", card.title, TITLE);
    AddText(dialog.card, "Description", card.description);
    AddPillButton(dialog.card, card.button, card.pill).OnClick.Subscribe(&popup, card.onClick);
    RaiseClose(dialog);
}

void BuildUserSettings(Object& root, bool portrait) {
    const Dialog dialog = AddDialog(root, portrait, "SettingsCard");
    auto& popup = root.Add<UserSettingsPopup>();
    popup.Adopt(dialog);
    popup.pseudoIDColor = PLUM;

    AddEmblem(dialog.card, "person", PLUM, PALE_PLUM);
    AddText(dialog.card, "Title", "user_settings_title", TITLE);
    // This group is for when nobody is signed in, the id button and the bottom row for an account.
    // All of them are built here and none is switched off; the popup gets each object to choose
    // from.
    const RectTransform& signedOut = AddColumn(dialog.card, "SignedOutGroup", Stretch(), Stack(ROW_SPACING));
    popup.signedOutGroup = signedOut.GetObject();
    AddText(signedOut, "SignedOutText", "user_settings_signed_out");
    AddPillButton(signedOut, "JoinButton", {"suggest_signin_popup_title", "person", PLUM})
        .OnClick.Subscribe(&popup, &UserSettingsPopup::OnClickJoin);

    Button& id = AddPlainButton(dialog.card, "UserIdButton", {}, Rounded(SAND, BUTTON_HEIGHT / 2));
    id.GetObject().Add<HorizontalLayoutGroup>(Snug(12, {24, 12}));
    popup.pseudoIDTextGroup = id.GetObject();
    // Empty for now, since a template cannot know the id; it has to be set through `pseudoIDText`.
    popup.pseudoIDText = AddLabel(id, "Text", {}, "", Aligned(BODY, Align::Left));
    FillWidth(*popup.pseudoIDText);
    AddIcon(id, "copy", COPY_ICON, PLUM);
    id.OnClick.Subscribe(&popup, &UserSettingsPopup::OnClickPseudoID);

    const RectTransform& row = AddColumn(dialog.card, "BottomButtons", Stretch(), Stack(0));
    // The row and its button are handed over separately, so that either can be switched without
    // the other.
    popup.bottomButtonHolder = row.GetObject();
    Button& remove = AddPillButton(row, "DeleteAccountButton", {"delete_account_button_v2", "bin", CORAL});
    popup.deleteAccountButton = remove.GetObject();
    remove.OnClick.Subscribe(&popup, &UserSettingsPopup::OnClickDelete);
    RaiseClose(dialog);
}

void BuildDeleteAccount(Object& root, bool portrait) {
    BuildMessageCard<DeleteAccountPopup>(root, portrait,
                                         {.name = "DeleteCard",
                                          .emblem = {"bin", CORAL, PALE_CORAL},
                                          .title = "delete_account_popup_title",
                                          .description = "delete_account_popup_description",
                                          .button = "ConfirmButton",
                                          .pill = {"delete_account_popup_btn_delete", "bin", CORAL},
                                          .onClick = &DeleteAccountPopup::OnClickDelete});
}

// One card holds two columns, the form and the thanks that follow it. Each has a canvas group of
// its own, so the popup can fade or block one as a whole without touching the other.
void BuildFeedback(Object& root, bool portrait) {
    const Dialog dialog = AddDialog(root, portrait, "FeedbackCard");
    auto& popup = root.Add<FeedbackEmailPopup>();
    popup.Adopt(dialog);
    popup.consentGivenColor = INK;
    popup.consentNotGivenColor = CORAL;

    const RectTransform& form = AddColumn(dialog.card, "Form", Stretch(), Stack(ROW_SPACING));
    popup.rootMainGroupInitial = form.GetObject().Add<CanvasGroup>();
    // From here on the form's parts go under `form`, not the card: a part added to the card itself
    // would stay when the form's group is faded.
    AddEmblem(form, "mail", MINT, PALE_MINT);
    AddHeadline(form, "fep_top_header", "fep_bot_header");
    AddText(form, "Description", "fep_body");

    RectTransform& email = AddColumn(form, "EmailGroup", Stretch(), Stack(0));
    popup.emailGroup = email;
    popup.inputField =
        AddInputField(email, "EmailInput", {}, {.placeholder = ClubText("fep_email_placeholder")}, Form());
    // Fixes the height only, at 72.
    FixSize(*popup.inputField, {-1, FIELD_HEIGHT});

    Toggle& consent = AddCheckbox(form, "ConsentToggle", "fep_consent");
    popup.consentGroup = consent.GetRect();
    popup.checkbox = consent;
    // Finds the parts by the names that `AddCheckbox` gives them. The results are used unchecked,
    // so renaming a child there breaks this builder.
    popup.consentText = consent.GetObject().FindChild("Text")->Require<Label>();
    popup.boxImage = consent.GetObject().FindChild("Box")->Require<Image>();
    popup.checkImage = consent.mark->Require<Image>();

    Button& submit = AddPillButton(form, "SubmitButton", {"feedback_button", "mail"});
    submit.OnClick.Subscribe(&popup, &FeedbackEmailPopup::SubmitButtonClicked);

    const RectTransform& thanks = AddColumn(dialog.card, "Thanks", Stretch(), Stack(ROW_SPACING));
    // The thanks have no button of their own; they are left with the dialog's close button, which
    // is outside both groups.
    popup.rootMainGroupAfter = thanks.GetObject().Add<CanvasGroup>();
    AddEmblem(thanks, "check", MINT, PALE_MINT);
    AddHeadline(thanks, "fep_success_top_header", "fep_success_bot_header");
    RaiseClose(dialog);
}

void BuildSuggestSignIn(Object& root, bool portrait) {
    // The pill names no colour here, unlike that of the delete card, and so takes the default of
    // `PillDef`.
    BuildMessageCard<SuggestSignInPopup>(root, portrait,
                                         {.name = "SuggestCard",
                                          .emblem = {"person", PLUM, PALE_PLUM},
                                          .title = "suggest_signin_popup_title",
                                          .description = "suggest_signin_popup_description",
                                          .button = "SignInButton",
                                          .pill = {"suggest_signin_popup_btn", "enter"},
                                          .onClick = &SuggestSignInPopup::SignInButtonClicked});
}

}  // namespace

// `SubscriptionPopup::Create` adds the folder and, on an upright screen, a suffix:
// "SuggestSignInPopup" becomes "Popups/SuggestSignInPopupPortrait". Each popup therefore needs its
// pair of templates, and both have to be registered before it is first opened.
void RegisterAccountPopups() {
    RegisterPopupPair(UserSettingsPopup::TEMPLATE, BuildUserSettings);
    RegisterPopupPair(DeleteAccountPopup::TEMPLATE, BuildDeleteAccount);
    RegisterPopupPair(FeedbackEmailPopup::TEMPLATE, BuildFeedback);
    RegisterPopupPair(SuggestSignInPopup::TEMPLATE, BuildSuggestSignIn);
}

}  // namespace ombrelo
