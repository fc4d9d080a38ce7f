/*
 * Opens the screen of a single game and browses through the released ones. The game shown is
 * static state, CurrentGameData, which is set as soon as the screen is asked for; the screen
 * itself arrives later with its own scene and fills itself from it. Browsing changes the current
 * game, which also decides which pictures stay in memory. Tests can set the current game without
 * the screen being told, to reach states between the two.
 */
#include "CatalogueFixture.h"
#include "platform/scene/Scenes.h"
#include "sdk/club/catalogue/GamesScene.h"
#include "sdk/club/catalogue/SubscriptionGamesScreenManager.h"
#include "sdk/club/popups/PopupTemplates.h"
#include "sdk/club/popups/WarningHeaderPopup.h"
#include "sdk/club/video/VideoTemplates.h"

namespace ombrelo {
namespace {

using namespace engine;
class GamesScreenTest : public ClubCatalogueTest {
protected:
    // Popups and scenes are registered before a test opens one.
    GamesScreenTest() {
        club::RegisterStandardPopups();
        club::RegisterVideoPopups();
        club::RegisterGamesScenes();
    }

    // Takes an index into the released games, so coming-soon ones do not count, and gives back the
    // screen once its opening animation has had time to end. The catalogue must hold that game
    // already.
    SubscriptionGamesScreenManager& Open(std::size_t game) {
        const std::size_t scenesBefore = Scenes::Loaded().size();
        // A second tap before the screen is there changes nothing.
        SubscriptionGamesScreenManager::OpenScreen(SubscriptionGameDataManager::GetReleasedGamesData()[game]);
        SubscriptionGamesScreenManager::OpenScreen(SubscriptionGameDataManager::GetReleasedGamesData().back());
        // Checked before a frame has run: the first call sets the game at once, and the second,
        // for the last game, has not replaced it.
        EXPECT_EQ(SubscriptionGamesScreenManager::CurrentGameData,
                  SubscriptionGameDataManager::GetReleasedGamesData()[game]);
        EXPECT_TRUE(RunUntil([] { return Object::Find("SubscriptionGamesScreen"); }));
        RunSeconds(0.5f);
        // One more scene than before, although the screen was asked for twice.
        EXPECT_EQ(Scenes::Loaded().size(), scenesBefore + 1);
        return Object::Find("SubscriptionGamesScreen")->Require<SubscriptionGamesScreenManager>();
    }

    // Reads the shared current game, not the label on the screen, so it is right even before the
    // screen has filled itself.
    std::string Current() const { return SubscriptionGamesScreenManager::CurrentGameData->entry.popup_title; }

    void Browse(SubscriptionGamesScreenManager& screen, int step) {
        step > 0 ? screen.NextGameButtonClicked() : screen.PreviousGameButtonClicked();
        RunSeconds(0.5f);
    }
};

TEST_F(GamesScreenTest, NextAndPreviousWrapRound) {
    // The released games are R1, R2 and R3. One step back from R1 wraps to R3, one step on returns
    // to R1, and another reaches R2; C1 is passed over.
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
        // This game is also titled R1 but is another object. A step on leads to R1 and not to R2,
        // so the place in the list is not found by title.
        SubscriptionGamesScreenManager::SetCurrentGameData(std::make_shared<SubscriptionGameData>(Games("R").front()));
        Browse(screen, step);
        EXPECT_EQ(Current(), after);
    }

    SubscriptionGameDataManager::Init(Games("R"));
    // The old screen is destroyed after this, so `screen` must not be used again; Open returns a
    // new one.
    screen.Close();
    RunSeconds(0.5f);
    ASSERT_FALSE(Object::Find("SubscriptionGamesScreen"));
    SubscriptionGamesScreenManager& single = Open(0);
    // With one game, both directions wrap to the game itself.
    Browse(single, +1);
    Browse(single, -1);
    EXPECT_EQ(Current(), "R1");
}

TEST_F(GamesScreenTest, OnlyTheGameShownAndItsNeighboursKeepTheirPictures) {
    const tools::Services& services = StartServices();
    SubscriptionGameDataManager::Init(Games("RRRRR", services.Url()));
    const SubscriptionGames games = SubscriptionGameDataManager::GetReleasedGamesData();
    // Waits for the downloads and then writes one character for each game, x where the main
    // picture is in memory.
    const auto loaded = [&] {
        std::string mains;
        Finish();
        for (const auto& game : games) mains += game->Image(GameImage::Main) ? 'x' : '.';
        return mains;
    };
    SubscriptionGamesScreenManager& screen = Open(0);
    // The first game's neighbours are the second and, wrapping round, the fifth. One step on, the
    // third is loaded and the fifth dropped.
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
    // The picture arrives for the first game while the second is the current one, so the screen
    // must not put it up.
    games[0]->SetImage(GameImage::Main, Texture::White());
    EXPECT_FALSE(screen.heroImage->overrideSprite);

    // With two games, a step on from the second wraps to the first. Its picture came earlier, so
    // it has to be taken from the game, not from a new notification.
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
        // The entry has nothing but its store address, and it is made the current game directly,
        // since the download button reads the address from there.
        entry.store_url = address;
        SubscriptionGamesScreenManager::SetCurrentGameData(std::make_shared<SubscriptionGameData>(entry));
        screen.DownloadButtonClicked();
    }
    // One line for each of the four addresses, the empty one included.
    EXPECT_EQ(TimesLogged("is no web address"), 4);
}

}  // namespace
}  // namespace ombrelo
