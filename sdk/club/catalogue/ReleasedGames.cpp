/*
 * Fills the released games section with cards and lets it fold to two rows. The controller's Setup
 * makes a card for each game, works out the folded and full heights and sets the first state.
 * After that ToggleHeight drives everything through two events: the start of a change reveals
 * cards, swaps the buttons and moves the page, and the end of a change hides cards. Setup sets the
 * toggle's state before it calls Listen, which reads that state.
 */
#include "sdk/club/catalogue/ReleasedGames.h"

#include <cmath>

#include "sdk/club/catalogue/GameViews.h"
#include "sdk/club/catalogue/SubscriptionGamesScreenManager.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr int ROWS_WHEN_SHORT = 2;
constexpr int ROWS_BEFORE_BUTTON = 3;  // more than this start collapsed, with the button

}  // namespace

// Can be given a card with parts left out, as each part is checked before use. Colours the game
// does not give stay as the template made them.
void SubscriptionGameButtonView::Setup(std::shared_ptr<SubscriptionGameData> game) {
    Data = std::move(game);
    SubscriptionGameData& data = *Data;
    if (labelText) labelText->SetText(data.entry.card_title);
    if (descriptionText) descriptionText->SetText(data.entry.card_subtitle);
    if (const auto dark = data.card_color_dark) {
        for (Graphic* graphic :
             {(Graphic*)labelText.Get(), (Graphic*)descriptionText.Get(), (Graphic*)buttonImage.Get()}) {
            if (graphic) graphic->color = *dark;
        }
    }
    if (backgroundImage && data.card_color_light) backgroundImage->color = *data.card_color_light;
    // Subscribes with this card as owner if the icon is not there yet, which is why OnDestroy
    // unsubscribes.
    if (heroImage) ShowWhenLoaded(this, *heroImage, data, GameImage::CardIcon);
    if (newIndicator) newIndicator->SetActive(data.entry.display_new_notification);
    if (buttonImage) buttonImage->GetObject().SetActive(true);
    if (button) button->interactable = true;
}

void SubscriptionGameButtonView::OnButtonClick() {
    if (!Data) return;
    // Both pictures are requested before the screen opens, so that their loading is already under
    // way.
    Data->Load(GameImage::Main);
    Data->Load(Data->SideImage());
    SubscriptionGamesScreenManager::OpenScreen(Data);
}

void SubscriptionGameButtonView::OnDestroy() {
    if (!Data) return;
    Data->OnImageLoaded(GameImage::CardIcon).Unsubscribe(this);
    Data->Unload(GameImage::CardIcon);
}

// Two full rows: 4 cards in two columns, 6 in three.
int ReleasedSubscriptionGameButtonController::GetAlwaysActiveButtonCount() const {
    return ROWS_WHEN_SHORT * (grid ? grid->ColumnCount() : 1);
}

void ReleasedSubscriptionGameButtonController::Setup() {
    if (!grid || !toggleHeight || !cardTemplate) return;
    for (const auto& game : SubscriptionGameDataManager::GetReleasedGamesData()) {
        SubscriptionGameButtonView& card = cardTemplate(grid->GetObject());
        buttonViews.emplace_back(card);
        card.Setup(game);
    }

    const int count = int(buttonViews.size());
    if (section) section->SetActive(count > 0);
    const int columns = std::max(grid->ColumnCount(), 1);
    // Rounds up, so a part-filled row counts: 7 games in three columns give (7 + 2) / 3 = 3 rows,
    // and 10 give 4.
    const int rows = (count + columns - 1) / columns;
    const float h = grid->CellSize().y, s = grid->Spacing().y;
    const float t = grid->Padding().top, b = grid->Padding().bottom;
    // Both heights end half a gap below their last row. With cards of 390, gaps of 24 and no
    // padding, two rows take 780 + 36 = 816, and five rows in full take 12 + 1950 + 96 = 2058.
    toggleHeight->ContractedHeight = h * float(std::min(rows, ROWS_WHEN_SHORT)) + t + 1.5f * s + b;
    toggleHeight->ExpandedHeight = 0.5f * s + h * float(rows) + t + s * float(std::max(rows - 1, 0)) + b;
    // Three rows or fewer start open and get no button. Four start folded, with two rows in view.
    toggleHeight->SetExpanded(rows <= ROWS_BEFORE_BUTTON);
    ShowCards(toggleHeight->Expanded());
    if (showMoreLess) {
        showMoreLess->GetObject().SetActive(rows > ROWS_BEFORE_BUTTON);
        showMoreLess->Listen();
    }
}

void ReleasedSubscriptionGameButtonController::OnEnable() {
    if (!toggleHeight) return;
    // Catches up with a change that happened while this was disabled and not subscribed.
    ShowCards(toggleHeight->Expanded());
    // Cards appear before the window grows and vanish only after it has shrunk, so no empty space
    // shows during the movement.
    toggleHeight->ExpandStateChangeStarted.Subscribe(this, [this](bool expanded) {
        if (expanded) ShowCards(true);
    });
    toggleHeight->ExpandStateChangeEnded.Subscribe(this, [this](bool expanded) {
        if (!expanded) ShowCards(false);
    });
}

void ReleasedSubscriptionGameButtonController::OnDisable() {
    if (!toggleHeight) return;
    toggleHeight->ExpandStateChangeStarted.Unsubscribe(this);
    toggleHeight->ExpandStateChangeEnded.Unsubscribe(this);
}

void ReleasedSubscriptionGameButtonController::ShowCards(bool all) {
    const int always = GetAlwaysActiveButtonCount();
    for (int k = 0; k < int(buttonViews.size()); ++k) {
        if (buttonViews[k]) buttonViews[k]->GetObject().SetActive(all || k < always);
    }
}

void ShowMoreLessButtonView::Listen() {
    if (!toggleHeight) return;
    wasExpanded = toggleHeight->Expanded();
    // Lets Listen be called again without a second subscription.
    toggleHeight->ExpandStateChangeStarted.Unsubscribe(this);
    toggleHeight->ExpandStateChangeStarted.Subscribe(this, &ShowMoreLessButtonView::OnExpandStarted);
    Refresh();
}

void ShowMoreLessButtonView::OnEnable() {
    // The page's tween turns scrolling off and only its completion turns it on again, so this
    // restores it if the tween was cut short.
    if (scrollRect) scrollRect->SetEnabled(true);
    Refresh();
}

void ShowMoreLessButtonView::Refresh() {
    const bool expanded = toggleHeight && toggleHeight->Expanded();
    if (showMoreGroup) showMoreGroup->SetActive(!expanded);
    if (showLessGroup) showLessGroup->SetActive(expanded);
}

void ShowMoreLessButtonView::OnExpandStarted(bool expanded) {
    Refresh();
    // The event tells only the new state. The remembered one separates a real fold from a repeated
    // "not expanded".
    const bool collapsing = wasExpanded && !expanded;
    // Updated before the early return, so it stays right even when the page is not moved.
    wasExpanded = expanded;
    if (!collapsing || !scrollRect || !scrollRect->content || Tweens::IsRunning(m_scrollID)) return;

    // The page moves up with the grid's bottom, so the button stays where the finger was.
    ScrollView& scroll = *scrollRect;
    RectTransform& content = *scroll.content;
    const float start = content.AnchoredPosition().y;
    // The heights are in the grid window's own units, so its scale turns them into the distance on
    // the page.
    const float shrink =
        (toggleHeight->ExpandedHeight - toggleHeight->ContractedHeight) * toggleHeight->GetObject().LocalScale().y;
    // Never above the top of the page: with a shrink of 1242, a start of 1500 ends at 258 and a
    // start of 1000 ends at 0.
    const float end = std::max(start - shrink, 0.0f);
    // A drag during the tween would fight over the same position.
    scroll.SetEnabled(false);
    m_scrollID =
        Tweens::Value<float>(content.GetObject(), 0, 1, toggleHeight->Time(),
                             [&content, start, end](float t) {
                                 // Only y is driven; x is read afresh at each step and kept.
                                 content.SetAnchoredPosition({content.AnchoredPosition().x, Lerp(start, end, t)});
                             },
                             {.ease = Ease::QuadInOut, .onComplete = [&scroll] { scroll.SetEnabled(true); }});
}

}  // namespace ombrelo
