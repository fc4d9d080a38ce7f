/*
 * Builds the sign-in dialog and registers it as a scene. One builder serves portrait and
 * landscape, with a different card width for each. It adds the screen component first, fills the
 * card, gives the component its toggle and provider button, and then binds them. The provider
 * button follows the build's store, and Amazon's gets a view with colours for both states.
 */
#include "sdk/club/config/Store.h"
#include "sdk/club/navigation/SubscriptionManager.h"
#include "sdk/club/navigation/URLLink.h"
#include "sdk/club/signin/SubscriptionSignInScreen.h"

namespace ombrelo {

using namespace engine;
using namespace club;

namespace {

constexpr float LANDSCAPE_WIDTH = 760;
constexpr Color AMAZON_GOLD = Rgb(0xffb52e);
constexpr float HIGHLIGHT_ALPHA = 0.35f;

/// The build's own provider. The Amazon store's button changes its colours with its state.
SignInButtonView& AddProviderButton(UiNode parent) {
    // Choose takes its values in the order Google, Amazon, Apple; the colours below follow the
    // same order.
    const std::string key =
        BuildStore::Choose<std::string>("sign_in_with_android", "sign_in_with_amazon", "sign_in_with_ios");
    const Color color = BuildStore::Choose(MINT, AMAZON_GOLD, INK);
    const Color ink = BuildStore::current == Store::Amazon ? INK : WHITE;
    Button& button = AddPillButton(parent, "ProviderButton", {key, "enter", color, ink});
    if (BuildStore::current != Store::Amazon) {
        auto& view = button.GetObject().Add<SignInButtonView>();
        view.button = button;
        return view;
    }
    auto& view = button.GetObject().Add<AmazonSignInButtonView>();
    view.button = button;
    view.backgroundImage = button.GetObject().Require<Image>();
    // The icon is the button's last child at this point, so it has to be fetched before the
    // highlight is added to the same button.
    view.iconImage = button.GetObject().Children().back()->Require<Image>();
    Image& highlight = AddImage(button, "Highlight", Stretch({6, 4, 6, BUTTON_HEIGHT / 2}),
                                Rounded(Rgb(0xffffff, HIGHLIGHT_ALPHA), BUTTON_HEIGHT / 4));
    // Lets taps on the highlight through to the button beneath.
    highlight.raycastTarget = false;
    Float(highlight);
    view.enabledForegroundImage = highlight.GetObject();
    view.text = button.GetObject().FindChild("Text")->Require<Label>();
    view.enabledBackgroundColor = AMAZON_GOLD;
    view.disabledBackgroundColor = LINE;
    view.enabledIconColor = view.enabledTextColor = INK;
    view.disabledIconColor = view.disabledTextColor = SOFT_INK;
    return view;
}

void Build(Object& root, bool portrait) {
    const Dialog dialog = AddDialog(root, portrait, "SignInCard", portrait ? Dialog::WIDTH : LANDSCAPE_WIDTH);
    auto& screen = root.Add<SubscriptionSignInScreen>();
    screen.Adopt(dialog);

    AddEmblem(dialog.card, "person", PLUM, PALE_PLUM);
    AddText(dialog.card, "Title", "sign_in_title_v2", TITLE);
    AddText(dialog.card, "Description", "sign_in_description_v2");
    screen.privacyAndTermsToggle = AddCheckbox(dialog.card, "PrivacyToggle", "accept_privacy_policy_v2");
    AddPrivacyLink(dialog.card);
    screen.signInButtons.push_back(AddProviderButton(dialog.card));
    // Bind reads the toggle and the list of buttons, so both must be filled in before it; a button
    // added later would not start a sign-in.
    screen.Bind();
    // The emblem's rectangle is as wide as the card: the close button comes after it to take its taps.
    dialog.close.GetObject().SetAsLastSibling();
}

}  // namespace

void RegisterSignInScenes() {
    RegisterScenePair(SubscriptionManager::SIGN_IN_SCENE, "SignInScreen", Build);
}

}  // namespace ombrelo
