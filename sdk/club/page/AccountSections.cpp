/*
 * Builds the parts of the club screen that concern the account: the header bar, and the page's
 * sections for signing in, feedback and privacy. Each function adds its elements to the parent or
 * page it is given and connects the clicks to handlers defined elsewhere, so nothing is kept here
 * between calls.
 */
#include "sdk/club/page/AccountSections.h"

#include "sdk/club/navigation/SubscriptionManager.h"
#include "sdk/club/navigation/URLLink.h"
#include "sdk/club/signin/AccountPanels.h"
#include "sdk/club/signin/AccountPopups.h"

namespace ombrelo::club {

using namespace engine;

namespace {

constexpr float HEADER_BLEED = 400;  // more than any inset
constexpr float BADGE_SIZE = 60;
constexpr float HEADER_BUTTON_HEIGHT = 56;
constexpr Color HEADER_BUTTON = Rgb(0xffffff, 0.2f);

/// Words on the left and their button on the right; in portrait, the button below. Gives the column for the words.
RectTransform& AddCallToAction(const Page& page, UiNode panel) {
    // Only the words' column is handed back. Callers reach the pair again through its ParentRect,
    // and the button they add there becomes the second half.
    RectTransform& words = AddColumn(AddPair(panel, "Halves", page.portrait, 24), "Words", Stretch(), Stack(6));
    FillWidth(words);
    return words;
}

Align WordsAlign(const Page& page) {
    return page.portrait ? Align::Center : Align::Left;
}

}  // namespace

void AddHeader(UiNode safeArea, float height, bool portrait) {
    // The gap between the items follows the margin: 28 / 2 + 2 = 16 in landscape and 14 / 2 + 2 =
    // 9 in portrait.
    const float margin = portrait ? 14 : 28;
    const RectTransform& header =
        AddRow(safeArea, "Header", {anchor::TOP_EDGE, {}, {0, height}}, Snug(margin / 2 + 2, {margin, 0}));
    // The negative insets carry the band beyond the safe area on three sides, while the 0 ends it
    // at the header's lower edge. It has to float, or the row would give it a place beside the
    // badge.
    Float(AddImage(header, "Band", Stretch({-HEADER_BLEED, -HEADER_BLEED, -HEADER_BLEED, 0}), {.color = PLUM}));
    FixSize(AddImage(header, "Badge", {}, {"ui/hud/icon_club"}), Vec2(BADGE_SIZE));
    // The title gets the width that the buttons leave, and shrinks from 34 down to 18 rather than
    // wrap onto a second line.
    FillWidth(AddLabel(header, "Title", Stretch(), "Ombrelo Club",
                       {.size = 34, .color = WHITE, .align = Align::Left, .wrap = false, .minSize = 18}));

    const auto addPill = [&](const char* name, const char* key, const char* icon) -> Button& {
        return AddPillButton(header, name, {key, icon, HEADER_BUTTON, WHITE, HEADER_BUTTON_HEIGHT});
    };
    auto& bar = header.GetObject().Add<TopHeaderBar>();
    addPill("SettingsButton", "btn_settings_v2", "person").OnClick.Subscribe(&bar, TopHeaderBar::SettingsButtonClicked);
    Button& signOut = addPill("SignOutButton", "btn_signout_v2", "leave");
    signOut.OnClick.Subscribe(&bar, TopHeaderBar::SignOutButtonClicked);
    bar.signOutButtonObject = signOut.GetObject();
    Button& close = AddIconButton(header, "CloseButton", {.size = Vec2(HEADER_BUTTON_HEIGHT)}, "close", WHITE, PLUM);
    FixSize(close, Vec2(HEADER_BUTTON_HEIGHT));
    close.OnClick.Subscribe(&bar, TopHeaderBar::CloseButtonClicked);
}

void AddSignInSection(const Page& page) {
    const RectTransform& panel = page.AddPanel("SignInGroup", PALE_PLUM);
    auto& group = panel.GetObject().Add<SignInGroup>();
    const RectTransform& words = AddCallToAction(page, panel);
    AddText(words, "Title", "suggest_signin_popup_title", Aligned(HEADING, WordsAlign(page)));
    AddText(words, "Description", "suggest_signin_popup_description", Aligned(BODY, WordsAlign(page)));
    AddPillButton(*words.ParentRect(), "SignInButton", {"btn_signin_v2", "enter"})
        .OnClick.Subscribe(&group, SignInGroup::SignInButtonClicked);
}

void AddFeedbackSection(const Page& page) {
    const RectTransform& panel = page.AddPanel("FeedbackGroup", PALE_MINT);
    const RectTransform& words = AddCallToAction(page, panel);
    AddHeadline(words, "feedback_top_header", "feedback_bot_header", WordsAlign(page));
    AddText(words, "Description", "feedback_body", Aligned(BODY, WordsAlign(page)));
    // No component is added for this handler, so the panel itself stands as the subscriber.
    AddPillButton(*words.ParentRect(), "FeedbackButton", {"feedback_button", "mail"})
        .OnClick.Subscribe(&panel, GiveFeedbackButton::OnButtonClicked);
}

void AddFooter(const Page& page) {
    // A section rather than a panel, so the link has no coloured card behind it.
    AddPrivacyLink(page.AddSection("Footer"));
}

}  // namespace ombrelo::club
