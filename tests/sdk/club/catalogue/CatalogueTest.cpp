#include "platform/base/Screen.h"
#include "platform/base/Workers.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "sdk/club/adapters/SafeAreaHelper.h"
#include "sdk/club/catalogue/CatalogueSections.h"
#include "sdk/club/catalogue/GamesScene.h"
#include "sdk/club/catalogue/ReleasedGames.h"
#include "sdk/club/catalogue/SpecialContent.h"
#include "sdk/club/catalogue/SubscriptionGamesScreenManager.h"
#include "sdk/club/catalogue/SubscriptionImageLoader.h"
#include "sdk/club/catalogue/UpcomingGames.h"
#include "sdk/club/kit/Frames.h"
#include "sdk/club/popups/PopupTemplates.h"
#include "sdk/club/popups/WarningHeaderPopup.h"
#include "sdk/club/video/VideoTemplates.h"
#include "tests/support/sdk/SdkTest.h"

namespace ombrelo {
namespace {

using namespace engine;

class ClubCatalogueTest : public test::SdkTest {
protected:
    ClubCatalogueTest() { services.tweens = Tweens::Step; }

    /// Until every download, read and write has ended.
    void Finish() {
        for (int round = 0; round < 3; ++round) {
            RunFrames(3);
            Settle();
            Workers::WaitForAll();
        }
    }

    /// Released games are "R1", "R2" ..., coming-soon ones "C1", ...; with pictures from the services if they run.
    static std::vector<SubscriptionScreenRawGameData> Games(const std::string& pattern,
                                                            const std::string& services = {}) {
        std::vector<SubscriptionScreenRawGameData> games;
        int released = 0, coming = 0;
        for (const char kind : pattern) {
            SubscriptionScreenRawGameData game;
            game.coming_soon = kind == 'C';
            const int number = game.coming_soon ? ++coming : ++released;
            game.card_title = game.popup_title = std::string(1, kind) + std::to_string(number);
            game.card_color_light = "#dff4ec";
            game.card_color_dark = "not a colour";
            if (!services.empty() && !game.coming_soon) {
                game.card_icon_url = services + "/club/catalogue/icon_" + std::to_string(number) + ".png";
                game.main_image_url = services + "/club/catalogue/main_" + std::to_string(number) + ".png";
                game.thumbnail_url = services + "/club/catalogue/thumb_" + std::to_string(number) + ".png";
            }
            games.push_back(std::move(game));
        }
        return games;
    }

    static std::vector<std::string> Titles(const SubscriptionGames& games) {
        std::vector<std::string> titles;
        for (const auto& game : games) titles.push_back(game->entry.card_title);
        return titles;
    }

    /// The club page with only the catalogue's sections, in landscape.
    Object& BuildPage() {
        return Template::Build({}, [](Object& root) {
            const club::Page page = club::AddPage(club::AddClubCanvas(root, false), Stretch(), false);
            club::AddReleasedGamesSection(page);
            club::AddUpcomingGamesSection(page);
        });
    }

    static int ActiveCards(const ReleasedSubscriptionGameButtonController& grid) {
        return int(
            std::ranges::count_if(grid.buttonViews, [](const auto& card) { return card->GetObject().IsActive(); }));
    }
};

TEST_F(ClubCatalogueTest, KeepsTheConfigurationsOrderAndOnlyItsLatestGames) {
    SubscriptionGameDataManager::Init(Games("RCRRC"));
    EXPECT_EQ(Titles(SubscriptionGameDataManager::GetReleasedGamesData()),
              (std::vector<std::string>{"R1", "R2", "R3"}));
    EXPECT_EQ(Titles(SubscriptionGameDataManager::GetComingSoonGamesData()), (std::vector<std::string>{"C1", "C2"}));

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
    EXPECT_NE(text.find("\ndisplay_new_notification: True\ncard_color_light: #dff4ec\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\ncoming_soon: False\n"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("\nspecial_description: ")) << text;
    EXPECT_EQ(std::ranges::count(text, '\n'), 17);
}

TEST_F(ClubCatalogueTest, LoadsPreloadsAndUnloadsEachPicture) {
    const tools::Services& services = StartServices();
    SubscriptionGameDataManager::Init(Games("R", services.Url()));
    SubscriptionGameData& game = *SubscriptionGameDataManager::Data.front();
    Finish();
    // The card icon is put on disk at once, and nothing else.
    EXPECT_TRUE(SubscriptionImageLoader::CachedTextureExists(game.entry.card_icon_url, game.FOLDER_NAME));
    EXPECT_FALSE(SubscriptionImageLoader::CachedTextureExists(game.entry.main_image_url, game.FOLDER_NAME));
    EXPECT_FALSE(game.Image(GameImage::CardIcon));
    game.Preload(GameImage::CardIcon);
    Finish();
    EXPECT_EQ(services.Requests("/club/catalogue/").size(), 1u);

    std::vector<bool> heard;
    game.OnImageLoaded(GameImage::CardIcon).Subscribe(this, [&](SubscriptionGameData& source) {
        heard.push_back(source.Image(GameImage::CardIcon) != nullptr);
    });
    game.Unload(GameImage::CardIcon);
    game.Load(GameImage::Promo);  // it has no address
    game.Load(GameImage::CardIcon);
    Finish();
    game.Unload(GameImage::CardIcon);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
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
    EXPECT_EQ(ActiveCards(grid), 6);
    EXPECT_TRUE(buttons.GetObject().IsActive());
    EXPECT_TRUE(buttons.showMoreGroup->IsActive());
    EXPECT_FALSE(buttons.showLessGroup->IsActive());
    const float h = grid.grid->CellSize().y, s = grid.grid->Spacing().y;
    EXPECT_FLOAT_EQ(toggle.ContractedHeight, 2 * h + 1.5f * s);
    EXPECT_FLOAT_EQ(toggle.ExpandedHeight, 0.5f * s + 4 * h + 3 * s);

    toggle.Toggle();
    EXPECT_EQ(ActiveCards(grid), 10);  // before the animation
    EXPECT_TRUE(buttons.showLessGroup->IsActive());
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(toggle.target->Height(), toggle.ExpandedHeight);

    // Collapsing: the cards stay until the grid has shrunk, and a second toggle turns it round.
    toggle.Toggle();
    RunSeconds(0.1f);
    EXPECT_EQ(ActiveCards(grid), 10);
    RunSeconds(0.5f);
    EXPECT_EQ(ActiveCards(grid), 6);
    EXPECT_FLOAT_EQ(toggle.target->Height(), toggle.ContractedHeight);
}

TEST_F(ClubCatalogueTest, AShortGridShowsAllAndAnEmptyCatalogueShowsNothingOfIt) {
    SubscriptionGameDataManager::Init(Games("RRRRRRR"));
    const Object& page = BuildPage();
    RunFrames();
    const auto& grid = *page.InChildren<ReleasedSubscriptionGameButtonController>();
    EXPECT_TRUE(grid.toggleHeight->Expanded());
    EXPECT_EQ(ActiveCards(grid), 7);
    EXPECT_FALSE(grid.showMoreLess->GetObject().IsActive());
    // No coming-soon game: no carousel.
    EXPECT_FALSE(page.InChildren<UpcomingSubscriptionGameController>());

    SubscriptionGameDataManager::Data.clear();
    const Object& empty = BuildPage();
    RunFrames();
    const auto& none = *empty.InChildren<ReleasedSubscriptionGameButtonController>(true);
    EXPECT_TRUE(none.buttonViews.empty());
    EXPECT_FALSE(none.section->IsActive());
    EXPECT_FALSE(empty.InChildren<UpcomingSubscriptionGameController>());
}

TEST_F(ClubCatalogueTest, TheCarouselGoesRoundWithoutAJump) {
    SubscriptionGameDataManager::Init(Games("CRC"));
    const Object& page = BuildPage();
    RunFrames();
    auto& carousel = *page.InChildren<UpcomingSubscriptionGameController>();
    EXPECT_EQ(Titles(carousel.gameData), (std::vector<std::string>{"C1", "C2", "C1", "C2", "C1", "C2"}));
    const auto shown = [&] { return carousel.gameData[std::size_t(carousel.currentViewIndex)]->entry.card_title; };
    const auto dots = [&] {
        std::string on;
        for (const auto& dot : carousel.onOffPointViews) on += dot->IsOn() ? '1' : '0';
        return on;
    };
    EXPECT_EQ(carousel.currentViewIndex, 2);
    EXPECT_EQ(dots(), "10");

    RunSeconds(carousel.waitTime + 0.05f);
    EXPECT_EQ(carousel.currentViewIndex, 3);
    EXPECT_EQ(dots(), "01");
    const auto viewX = [&](int entry) {
        return RectTransform::Of(carousel.gameViews[std::size_t(entry)]->GetObject()).AnchoredPosition().x;
    };
    RunSeconds(carousel.autoAnimationTime + 0.1f);
    EXPECT_FLOAT_EQ(carousel.viewHolder->AnchoredPosition().x, -viewX(3));

    // At the copy after the real games it jumps back to the real first one, which looks the same.
    RunSeconds(carousel.waitTime - carousel.autoAnimationTime);
    EXPECT_EQ(carousel.currentViewIndex, 2);
    EXPECT_EQ(shown(), "C1");
    ASSERT_TRUE(RunUntil([&] { return !carousel.IsMoving(); }));
    EXPECT_FLOAT_EQ(carousel.viewHolder->AnchoredPosition().x, -viewX(2));
    EXPECT_EQ(dots(), "10");

    // A swipe while a move runs does nothing; one after it rests the carousel.
    carousel.MoveLeft(true);
    carousel.MoveRight(true);
    EXPECT_EQ(carousel.currentViewIndex, 3);
    EXPECT_EQ(shown(), "C2");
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
    RunFrames();
    EXPECT_FALSE(narrow.IsActiveSelf());
    SafeAreaHelper::OnScreenOrientationChanged.Raise(ScreenOrientation::Portrait);
    RunFrames();
    EXPECT_TRUE(narrow.IsActiveSelf());
}

class GamesScreenTest : public ClubCatalogueTest {
protected:
    GamesScreenTest() {
        club::RegisterStandardPopups();
        club::RegisterVideoPopups();
        club::RegisterGamesScenes();
    }

    SubscriptionGamesScreenManager& Open(std::size_t game) {
        const std::size_t scenesBefore = Scenes::Loaded().size();
        // A second tap before the screen is there changes nothing.
        SubscriptionGamesScreenManager::OpenScreen(SubscriptionGameDataManager::GetReleasedGamesData()[game]);
        SubscriptionGamesScreenManager::OpenScreen(SubscriptionGameDataManager::GetReleasedGamesData().back());
        EXPECT_EQ(SubscriptionGamesScreenManager::CurrentGameData,
                  SubscriptionGameDataManager::GetReleasedGamesData()[game]);
        EXPECT_TRUE(RunUntil([] { return Object::Find("SubscriptionGamesScreen"); }));
        RunSeconds(0.5f);
        EXPECT_EQ(Scenes::Loaded().size(), scenesBefore + 1);
        return Object::Find("SubscriptionGamesScreen")->Require<SubscriptionGamesScreenManager>();
    }

    std::string Current() const { return SubscriptionGamesScreenManager::CurrentGameData->entry.popup_title; }

    void Browse(SubscriptionGamesScreenManager& screen, int step) {
        step > 0 ? screen.NextGameButtonClicked() : screen.PreviousGameButtonClicked();
        RunSeconds(0.5f);
    }
};

TEST_F(GamesScreenTest, NextAndPreviousWrapRound) {
    SubscriptionGameDataManager::Init(Games("RCRR"));
    SubscriptionGamesScreenManager& screen = Open(0);
    EXPECT_EQ(screen.titleText->Text(), "R1");
    Browse(screen, -1);
    EXPECT_EQ(Current(), "R3");
    Browse(screen, +1);
    Browse(screen, +1);
    EXPECT_EQ(screen.titleText->Text(), "R2");
    EXPECT_TRUE(screen.contentGroup->interactable);

    // While it is open, another card changes nothing.
    SubscriptionGamesScreenManager::OpenScreen(SubscriptionGameDataManager::Data.front());
    EXPECT_EQ(Current(), "R2");

    // A game of an older catalogue stands before the first one.
    for (const auto& [step, after] : {std::pair{+1, "R1"}, std::pair{-1, "R3"}}) {
        SubscriptionGamesScreenManager::SetCurrentGameData(std::make_shared<SubscriptionGameData>(Games("R").front()));
        Browse(screen, step);
        EXPECT_EQ(Current(), after);
    }

    SubscriptionGameDataManager::Init(Games("R"));
    screen.Close();
    RunSeconds(0.5f);
    ASSERT_FALSE(Object::Find("SubscriptionGamesScreen"));
    SubscriptionGamesScreenManager& single = Open(0);
    Browse(single, +1);
    Browse(single, -1);
    EXPECT_EQ(Current(), "R1");
}

TEST_F(GamesScreenTest, OnlyTheGameShownAndItsNeighboursKeepTheirPictures) {
    const tools::Services& services = StartServices();
    SubscriptionGameDataManager::Init(Games("RRRRR", services.Url()));
    const SubscriptionGames games = SubscriptionGameDataManager::GetReleasedGamesData();
    const auto loaded = [&] {
        std::string mains;
        Finish();
        for (const auto& game : games) mains += game->Image(GameImage::Main) ? 'x' : '.';
        return mains;
    };
    SubscriptionGamesScreenManager& screen = Open(0);
    EXPECT_EQ(loaded(), "xx..x");
    EXPECT_TRUE(games[1]->Image(GameImage::VideoThumbnail));
    Browse(screen, +1);
    EXPECT_EQ(loaded(), "xxx..");
    EXPECT_TRUE(screen.heroImage->overrideSprite);

    screen.Close();
    RunSeconds(0.5f);
    EXPECT_TRUE(RunUntil([] { return !Object::Find("SubscriptionGamesScreen"); }));
    EXPECT_EQ(loaded(), ".....");
}

TEST_F(GamesScreenTest, APictureThatComesLateShowsOnlyForTheGameStillShown) {
    SubscriptionGameDataManager::Init(Games("RR"));
    const SubscriptionGames games = SubscriptionGameDataManager::GetReleasedGamesData();
    SubscriptionGamesScreenManager& screen = Open(0);
    SubscriptionGamesScreenManager::SetCurrentGameData(games[1]);  // browsed on, the screen not yet filled
    games[0]->SetImage(GameImage::Main, Texture::White());
    EXPECT_FALSE(screen.heroImage->overrideSprite);

    screen.NextGameButtonClicked();  // back to the first, whose picture is there
    RunSeconds(0.5f);
    EXPECT_TRUE(screen.heroImage->overrideSprite);
    EXPECT_EQ(screen.heroImage->color, WHITE);
}

TEST_F(GamesScreenTest, AGameWithoutVideoWarnsAndOnlyWebStorePagesOpen) {
    SubscriptionGameDataManager::Init(Games("R"));
    SubscriptionGamesScreenManager& screen = Open(0);
    EXPECT_FALSE(screen.specialContentGroup->IsActiveSelf());
    screen.VideoThumbnailButtonClicked();
    RunFrames();
    EXPECT_TRUE(Object::Find("WarningHeaderPopup"));

    screen.SpecialContentButtonClicked();  // no special picture: nothing
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "intent://x"}) {
        SubscriptionScreenRawGameData entry;
        entry.store_url = address;
        SubscriptionGamesScreenManager::SetCurrentGameData(std::make_shared<SubscriptionGameData>(entry));
        screen.DownloadButtonClicked();
    }
    EXPECT_EQ(TimesLogged("is no web address"), 4);
}

}  // namespace
}  // namespace ombrelo
