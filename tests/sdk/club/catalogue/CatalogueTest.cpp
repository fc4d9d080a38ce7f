/*
 * Checks the catalogue from its data up to the club page that shows it. Init turns raw entries
 * into shared game objects, the released grid and the coming-soon carousel take their lists from
 * them, and each game loads and drops its own pictures. The catalogue is static state, so a test
 * fills it before it builds a page. Layout and animation need frames, so checks follow RunFrames
 * or RunSeconds, and those made without them cover what must change at once.
 */
#include "CatalogueFixture.h"
#include "platform/base/Screen.h"
#include "platform/render/Camera.h"
#include "sdk/club/adapters/SafeAreaHelper.h"
#include "sdk/club/catalogue/SpecialContent.h"
#include "sdk/club/catalogue/SubscriptionImageLoader.h"
#include "sdk/club/catalogue/UpcomingGames.h"

namespace ombrelo {
namespace {

using namespace engine;
TEST_F(ClubCatalogueTest, KeepsTheConfigurationsOrderAndOnlyItsLatestGames) {
    SubscriptionGameDataManager::Init(Games("RCRRC"));
    EXPECT_EQ(Titles(SubscriptionGameDataManager::GetReleasedGamesData()),
              (std::vector<std::string>{"R1", "R2", "R3"}));
    EXPECT_EQ(Titles(SubscriptionGameDataManager::GetComingSoonGamesData()), (std::vector<std::string>{"C1", "C2"}));

    // The list is taken before the second Init and holds its games itself, so replacing the
    // catalogue neither empties nor renames it.
    const SubscriptionGames kept = SubscriptionGameDataManager::GetReleasedGamesData();
    SubscriptionGameDataManager::Init(Games("CR"));
    EXPECT_EQ(Titles(SubscriptionGameDataManager::Data), (std::vector<std::string>{"C1", "R1"}));
    EXPECT_EQ(kept.front()->entry.card_title, "R1");  // a screen keeps what it shows

    // A colour text that does not parse leaves the screen's own colour.
    const auto& game = *SubscriptionGameDataManager::Data.back();
    EXPECT_EQ(game.card_color_light, Rgb(0xdff4ec));
    EXPECT_FALSE(game.card_color_dark);
}

TEST_F(ClubCatalogueTest, AnEntryIsLoggedAsOneLineForEachField) {
    SubscriptionScreenRawGameData entry = Games("R").front();
    entry.display_new_notification = true;
    const std::string text = entry.ToString();
    EXPECT_TRUE(text.starts_with("popup_title: R1\npopup_subtitle: \ncard_title: R1\n")) << text;
    // The log prints the colour as the entry's own text, not as a parsed value, so an entry whose
    // colour does not parse can still be recognised.
    EXPECT_NE(text.find("\ndisplay_new_notification: True\ncard_color_light: #dff4ec\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\ncoming_soon: False\n"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("\nspecial_description: ")) << text;
    // The last field has no line break after it, so 17 breaks mean 18 fields. A new field changes
    // this number.
    EXPECT_EQ(std::ranges::count(text, '\n'), 17);
}

TEST_F(ClubCatalogueTest, LoadsPreloadsAndUnloadsEachPicture) {
    // The services must run first, because the games' addresses are built from their URL.
    const tools::Services& services = StartServices();
    SubscriptionGameDataManager::Init(Games("R", services.Url()));
    SubscriptionGameData& game = *SubscriptionGameDataManager::Data.front();
    Finish();
    // The card icon is put on disk at once, and nothing else.
    EXPECT_TRUE(SubscriptionImageLoader::CachedTextureExists(game.entry.card_icon_url, game.FOLDER_NAME));
    EXPECT_FALSE(SubscriptionImageLoader::CachedTextureExists(game.entry.main_image_url, game.FOLDER_NAME));
    EXPECT_FALSE(game.Image(GameImage::CardIcon));
    // The icon is already on disk, so preloading it again must not ask the service: the count
    // below stays at one.
    game.Preload(GameImage::CardIcon);
    Finish();
    EXPECT_EQ(services.Requests("/club/catalogue/").size(), 1u);

    // Notes for each notification whether the picture was there at that moment, which tells a load
    // (true) from an unload (false).
    std::vector<bool> heard;
    game.OnImageLoaded(GameImage::CardIcon).Subscribe(this, [&](SubscriptionGameData& source) {
        heard.push_back(source.Image(GameImage::CardIcon) != nullptr);
    });
    // Nothing is in memory yet, so this unload tells nobody; otherwise `heard` would begin with a
    // false. Loading the picture without an address adds no entry either.
    game.Unload(GameImage::CardIcon);
    game.Load(GameImage::Promo);  // it has no address
    game.Load(GameImage::CardIcon);
    Finish();
    game.Unload(GameImage::CardIcon);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // The picture came back from disk after the unload, so there is still just the one request
    // from Init.
    EXPECT_EQ(services.Requests("/club/catalogue/").size(), 1u);
}

TEST_F(ClubCatalogueTest, ALongGridStartsWithTwoRowsAndFollowsItsButtons) {
    SubscriptionGameDataManager::Init(Games("RRRRRRRRRR"));
    const Object& page = BuildPage();
    auto& grid = *page.InChildren<ReleasedSubscriptionGameButtonController>();
    club::ToggleHeight& toggle = *grid.toggleHeight;
    ShowMoreLessButtonView& buttons = *grid.showMoreLess;
    RunFrames();
    ASSERT_EQ(grid.buttonViews.size(), 10u);
    EXPECT_FALSE(toggle.Expanded());
    // Six cards in two rows means three columns, so ten games fill four rows: 3, 3, 3 and 1.
    EXPECT_EQ(ActiveCards(grid), 6);
    EXPECT_TRUE(buttons.GetObject().IsActive());
    EXPECT_TRUE(buttons.showMoreGroup->IsActive());
    EXPECT_FALSE(buttons.showLessGroup->IsActive());
    const float h = grid.grid->CellSize().y, s = grid.grid->Spacing().y;
    // Two rows, the gap between them and half a gap more. Expanded, it is four rows with three
    // gaps, again with half a gap added.
    EXPECT_FLOAT_EQ(toggle.ContractedHeight, 2 * h + 1.5f * s);
    EXPECT_FLOAT_EQ(toggle.ExpandedHeight, 0.5f * s + 4 * h + 3 * s);

    toggle.Toggle();
    // The hidden cards are switched on before the grid grows, so the space that opens is not empty
    // while the animation runs.
    EXPECT_EQ(ActiveCards(grid), 10);  // before the animation
    EXPECT_TRUE(buttons.showLessGroup->IsActive());
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(toggle.target->Height(), toggle.ExpandedHeight);

    // Collapsing: the cards stay until the grid has shrunk, and the page follows it up, but never past its top.
    ScrollView& scroll = *buttons.scrollRect;
    RectTransform& content = *scroll.content;
    // With the two heights above this is 2h + 2s: two rows and two gaps.
    const float shrink = toggle.ExpandedHeight - toggle.ContractedHeight;
    // The first start lies 50 beyond the shrink, so the page ends at 50. From 100 the page would
    // go above its top if the shrink is larger, and is held at 0.
    for (const float start : {shrink + 50, 100.0f}) {
        content.SetAnchoredPosition({content.AnchoredPosition().x, start});
        toggle.Toggle();
        RunSeconds(0.1f);
        EXPECT_EQ(ActiveCards(grid), 10);
        // The collapse moves the content itself, so scrolling is off until it ends; otherwise both
        // would set the same position.
        EXPECT_FALSE(scroll.IsEnabled());
        RunSeconds(0.5f);
        EXPECT_EQ(ActiveCards(grid), 6);
        EXPECT_FLOAT_EQ(toggle.target->Height(), toggle.ContractedHeight);
        EXPECT_TRUE(scroll.IsEnabled());
        EXPECT_FLOAT_EQ(content.AnchoredPosition().y, std::max(start - shrink, 0.0f));
        // Expands the grid again, and the wait lets that end, so the next start begins from the
        // same state.
        toggle.Toggle();
        RunSeconds(0.5f);
    }
}

TEST_F(ClubCatalogueTest, AShortGridShowsAllAndAnEmptyCatalogueShowsNothingOfIt) {
    // Seven cards need three rows, one more than a collapsed grid shows, yet nothing is hidden and
    // no button appears. More than two rows is therefore not enough to make a grid collapsible.
    SubscriptionGameDataManager::Init(Games("RRRRRRR"));
    const Object& page = BuildPage();
    RunFrames();
    const auto& grid = *page.InChildren<ReleasedSubscriptionGameButtonController>();
    EXPECT_TRUE(grid.toggleHeight->Expanded());
    EXPECT_EQ(ActiveCards(grid), 7);
    EXPECT_FALSE(grid.showMoreLess->GetObject().IsActive());
    // No coming-soon game: no carousel, and nothing of its section either.
    const auto* carousel = page.InChildren<UpcomingSubscriptionGameController>(true);
    // The search was told to take in inactive objects. The carousel has switched itself off, so a
    // plain search would miss it and the checks below would have nothing to look at.
    ASSERT_TRUE(carousel);
    EXPECT_FALSE(carousel->GetObject().IsActiveSelf());
    EXPECT_FALSE(carousel->section->IsActiveSelf());

    // The data is emptied directly and a second page is built beside the first, which keeps its
    // own cards.
    SubscriptionGameDataManager::Data.clear();
    const Object& empty = BuildPage();
    RunFrames();
    const auto& none = *empty.InChildren<ReleasedSubscriptionGameButtonController>(true);
    EXPECT_TRUE(none.buttonViews.empty());
    EXPECT_FALSE(none.section->IsActive());
    // Searched without inactive objects this time: finding none means that no carousel is active.
    EXPECT_FALSE(empty.InChildren<UpcomingSubscriptionGameController>());
}

TEST_F(ClubCatalogueTest, ACarouselOfOneGameStandsStill) {
    SubscriptionGameDataManager::Init(Games("C"));
    const Object& page = BuildPage();
    RunFrames();
    auto& carousel = *page.InChildren<UpcomingSubscriptionGameController>();
    // A single game gets no copies, unlike the two games of the next test, which become six
    // entries.
    EXPECT_EQ(carousel.gameViews.size(), 1u);
    EXPECT_FALSE(carousel.pointHolder->GetObject().IsActiveSelf());
    // Neither a swipe nor the end of the waiting time may move it, so index and position are both
    // checked after a full wait.
    carousel.MoveRight(true);
    RunSeconds(carousel.waitTime + 1);
    EXPECT_EQ(carousel.currentViewIndex, 0);
    EXPECT_EQ(carousel.viewHolder->AnchoredPosition().x, 0);
}

TEST_F(ClubCatalogueTest, TheCarouselGoesRoundWithoutAJump) {
    SubscriptionGameDataManager::Init(Games("CRC"));
    const Object& page = BuildPage();
    RunFrames();
    auto& carousel = *page.InChildren<UpcomingSubscriptionGameController>();
    // The two coming-soon games stand three times in a row and the released one is left out. The
    // carousel rests on the middle pair, indexes 2 and 3, so there is an entry to slide to on
    // either side.
    EXPECT_EQ(Titles(carousel.gameData), (std::vector<std::string>{"C1", "C2", "C1", "C2", "C1", "C2"}));
    const auto shown = [&] { return carousel.gameData[std::size_t(carousel.currentViewIndex)]->entry.card_title; };
    // There is one dot for each real game, not for each entry, so index 2 lights the first ("10")
    // and index 3 the second ("01").
    const auto dots = [&] {
        std::string on;
        for (const auto& dot : carousel.onOffPointViews) on += dot->IsOn() ? '1' : '0';
        return on;
    };
    EXPECT_EQ(carousel.currentViewIndex, 2);
    EXPECT_EQ(dots(), "10");

    // Index and dots change when a move begins, so just after the wait they already name the next
    // game while the pictures are still sliding.
    RunSeconds(carousel.waitTime + 0.05f);
    EXPECT_EQ(carousel.currentViewIndex, 3);
    EXPECT_EQ(dots(), "01");
    const auto viewX = [&](int entry) {
        return RectTransform::Of(carousel.gameViews[std::size_t(entry)]->GetObject()).AnchoredPosition().x;
    };
    RunSeconds(carousel.autoAnimationTime + 0.1f);
    // The holder moves against its views: to show entry 3 it stands at the negative of that view's
    // x.
    EXPECT_FLOAT_EQ(carousel.viewHolder->AnchoredPosition().x, -viewX(3));

    // At the copy after the real games it jumps back to the real first one, which looks the same.
    RunSeconds(carousel.waitTime - carousel.autoAnimationTime);
    // The waits so far add up to twice waitTime plus 0.15 s, so the second move has just begun.
    // The time is thus counted from the start of a move, not from its end. The step to 4 has
    // already been turned into index 2.
    EXPECT_EQ(carousel.currentViewIndex, 2);
    EXPECT_EQ(shown(), "C1");
    ASSERT_TRUE(RunUntil([&] { return !carousel.IsMoving(); }));
    EXPECT_FLOAT_EQ(carousel.viewHolder->AnchoredPosition().x, -viewX(2));
    EXPECT_EQ(dots(), "10");

    // A swipe while a move runs does nothing; one after it rests the carousel.
    carousel.MoveLeft(true);
    carousel.MoveRight(true);
    // The first swipe took the index from 2 to 3. Had the second one counted, it would be back at
    // 2.
    EXPECT_EQ(carousel.currentViewIndex, 3);
    EXPECT_EQ(shown(), "C2");
    // After a swipe the next move of its own waits for resetTime: one second before it nothing has
    // changed, and 0.1 s after it the carousel has gone on, from 3 round to 2.
    RunSeconds(carousel.resetTime - 1);
    EXPECT_EQ(carousel.currentViewIndex, 3);
    RunSeconds(1.1f);
    EXPECT_EQ(carousel.currentViewIndex, 2);
}

TEST_F(ClubCatalogueTest, TheSpecialContentTakesItsWideLayoutFromAnAspectOfOne) {
    Object::Create("Camera").Add<Camera>();
    Object& holder = Object::Create("SpecialContent");
    Object& wide = holder.AddChild("Wide");
    Object& narrow = holder.AddChild("Narrow");
    auto& group = holder.Add<SpecialContentTextGroup>();
    group.sizeDeltaOne = wide;
    group.sizeDeltaTwo = narrow;
    group.target = holder.Add<RectTransform>();

    // 1000 by 1000 is exactly 1 and still counts as wide; 720 by 1280 is 0.5625 and counts as
    // narrow.
    Screen::Resize(1000, 1000);
    RunFrames();
    EXPECT_TRUE(wide.IsActiveSelf());
    EXPECT_FALSE(narrow.IsActiveSelf());
    Screen::Resize(720, 1280);
    RunFrames();
    EXPECT_FALSE(wide.IsActiveSelf());
    EXPECT_TRUE(narrow.IsActiveSelf());

    // The same aspect is looked at again only after the screen has turned.
    narrow.SetActive(false);
    // Switched off by hand, the narrow layout stays off, which shows that the group does not lay
    // itself out again in each frame.
    RunFrames();
    EXPECT_FALSE(narrow.IsActiveSelf());
    // The size is still 720 by 1280, so it is this event alone that makes the group choose its
    // layout again.
    SafeAreaHelper::OnScreenOrientationChanged.Raise(ScreenOrientation::Portrait);
    RunFrames();
    EXPECT_TRUE(narrow.IsActiveSelf());
}

}  // namespace
}  // namespace ombrelo
