/*
 * Plays the furniture panel as a user would: opening it, scrolling its list, swiping pieces out
 * and unlocking tiles by level or by ad. Each test starts the game with chosen saved values,
 * drives it with scripts of taps and drags, and then reads the state from named objects, from
 * Item::InHand, from the saved data and from the sounds heard. Ads have to be installed before
 * Start, while their outcome may change later in the same test.
 */
#include "game/screens/camera/CameraController.h"
#include "game/screens/economy/Wallet.h"
#include "game/screens/panels/UIMainPanel.h"
#include "game/screens/panels/items/UITreeObject.h"
#include "game/shell/Config.h"
#include "game/world/items/Item.h"
#include "sdk/core/storage/SavedData.h"
#include "tests/support/ads/TestAds.h"
#include "tests/support/play/PlayTest.h"

namespace game {
namespace {

using enum UIItem::UIItemState;
using test::AdOutcome;

class MainPanelTest : public test::PlayTest {
protected:
    void Open() { Play("tap MainPanelOpenButton; wait 0.5"); }
    static bool IsOpen() { return Named<UIMainPanel>("MainPanel").IsOpen(); }
    // Grows as the list moves on towards its later tiles.
    static float Scrolled() { return Named<ScrollView>("MainPanel/Items").content->AnchoredPosition().y; }
    static Vec3 CameraPosition() { return CameraController::Instance->GetObject().Position(); }
    static UIItem::UIItemState StateOf(std::string_view button) { return Named<UIItem>(button).State(); }
};

TEST(SwipeDirection, HasGapsBetweenItsSectors) {
    using enum UIItem::SpawnSwipeDirection;
    // With y pointing up, 46 degrees is already UP and 136 already LEFT, while -130 falls into the
    // gap between LEFT at -136 and DOWN at -124.
    for (const auto& [degrees, direction] :
         {std::pair{0, RIGHT}, {-44, RIGHT}, {46, UP}, {136, LEFT}, {-136, LEFT}, {-130, NONE}, {-124, DOWN}}) {
        const float angle = Radians(float(degrees));
        EXPECT_EQ(UIItem::DirectionOf({std::cos(angle), std::sin(angle)}), direction) << degrees;
    }
}

TEST_F(MainPanelTest, OnceAPieceIsHandedOverNeitherListNorCameraMoves) {
    Start();
    Open();
    const Vec3 camera = CameraPosition();
    for (const std::string button : {"Item_Sofa", "Item_PlatformH"}) {
        Play("scrollto " + button + "; press " + button + "; move by:20,0; wait 0.1; move by:20,-5; wait 0.1");
        // Without a piece in hand the checks below would prove nothing, so the test stops here.
        ASSERT_TRUE(Item::InHand()) << button;
        // Read only now, because scrolling to the button has moved the list on purpose.
        const float scrolled = Scrolled();
        Play("move screen:900,120; wait 0.2; move screen:900,500; release; wait 0.5");
        EXPECT_EQ(Scrolled(), scrolled) << button;
        EXPECT_EQ(CameraPosition(), camera) << button;
    }
    EXPECT_EQ(CameraController::Instance->Mode(), CameraController::CameraMode::Free);
}

TEST_F(MainPanelTest, ScrollingByTileFrameOrBarTakesNothingOutAndHoldsTheCamera) {
    Start();
    Open();
    const Vec3 camera = CameraPosition();
    // Screen y points down. Dragging a tile or the frame pushes the content up, while the
    // scrollbar handle has to go down for the same effect. The first drag goes 8 sideways and 200
    // up, too steep to count as a swipe.
    for (const std::string drag : {"press Item_OneWheel; move by:8,-200", "press screen:215,500; move by:0,-200",
                                   "press MainPanel/Items/Scrollbar/Handle; move by:0,60"}) {
        const float before = Scrolled();
        Play(drag + "; wait 0.3");
        EXPECT_FALSE(Item::InHand()) << drag;
        Play("release; wait 0.5");
        EXPECT_GT(Scrolled(), before + 100) << drag;
        EXPECT_EQ(CameraPosition(), camera) << drag;
    }
}

TEST_F(MainPanelTest, FurnitureNeedsASwipeAndThenCoolsDownForASecond) {
    Start();
    Open();
    // The tap takes nothing out and starts no cooldown. A swipe of 28 is still too short; the 5
    // added below make 33, which is enough.
    Play("tap Item_OneWheel; press Item_OneWheel; move by:28,0; wait 0.2");
    EXPECT_FALSE(Item::InHand());
    Play("move by:5,0 0.05; wait 0.05");
    EXPECT_TRUE(Item::InHand());

    // This swipe is long enough but comes right after the piece was taken, so the button refuses
    // it. Its 0.1 seconds and the wait of 0.9 below make up the second.
    Play("move world:3.9,0.5 0.1; release; press Item_OneWheel; move by:100,0 0.1");
    EXPECT_FALSE(Item::InHand());
    Play("release; wait 0.9; press Item_OneWheel; move by:100,0");
    EXPECT_TRUE(Item::InHand());
}

TEST_F(MainPanelTest, AFailedSpawnLeavesTheButtonReady) {
    Start();
    Open();
    // An empty template makes the spawn fail. The error must be logged once for the whole drag,
    // and the button must not go into its cooldown.
    Named<UITreeObject>("Item_OneWheel").objectTemplate = {};
    Play("press Item_OneWheel; move by:100,0; release; wait 0.2");
    EXPECT_EQ(TimesLogged("TreeObject you are trying to instantiate is null"), 1);
    EXPECT_EQ(StateOf("Item_OneWheel"), Enabled);
}

TEST_F(MainPanelTest, RetractsAfterEightSecondsWithoutUse) {
    Start();
    Open();
    // The tap starts the eight seconds again: 13.5 have passed since the opening but 7.5 since the
    // tap, so the panel is still open. One more second takes it past the limit.
    Play("wait 6; tap Item_OneWheel; wait 7.5");
    EXPECT_TRUE(IsOpen());
    Play("wait 1; expect gone Item_OneWheel");

    Config::PANELS_RETRACT = false;
    Open();
    Named<UIMainPanel>("MainPanel").Show();
    // Nine seconds would have closed the panel before, but with PANELS_RETRACT off it stays.
    Play("tap CharShopOpenButton; wait 9; expect gone Char_Mossling");
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(TimesHeard("PanelOpen"), 3);
}

TEST_F(MainPanelTest, ALevelLockRefusesUntilItsLevelOpensItAndBringsItIntoView) {
    // One star short of level 10, the level that opens Item_Dino.
    Start({{"lvl", "9"}, {"exp", "9"}, {"exp_to_lvl", "10"}});
    EXPECT_EQ(StateOf("Item_Spotlight"), Enabled);
    Open();
    Play("scrollto Item_Dino; press Item_Dino; move by:150,0; release");
    EXPECT_EQ(TimesHeard("Locked Item"), 0) << "a drag is no tap";
    Play(R"(expect text Item_Dino "Level 10"; tap Item_Dino; expect animation LevelBar NotEnough)");
    EXPECT_EQ(TimesHeard("Locked Item"), 1);
    EXPECT_EQ(StateOf("Item_Dino"), Locked);

    // The list is scrolled away and the panel closed first, so that Item_Dino can only be seen
    // again if the unlocking opens the panel and scrolls to it.
    Play("scrollto Item_PlatformH; tap MainPanelCloseButton; wait 1");
    Wallet::Instance().AddExperience(false);
    Play(R"(wait 1.2; expect shown Item_Dino; expect text LevelBar "Level 10"; expect animation LevelBar LevelUp)");
    EXPECT_EQ(StateOf("Item_Dino"), Enabled);
    EXPECT_EQ(Named<Image>("Item_Dino/Icon").color, WHITE);
    EXPECT_EQ(TimesHeard("Item Unlock"), 1);
    EXPECT_EQ(TimesHeard("LevelUp"), 1);
    // A level lock follows from the level itself, so nothing is saved as a purchase.
    EXPECT_FALSE(ombrelo::SavedData::HasKey("Purchase_Item_Dino"));
}

TEST_F(MainPanelTest, WithoutAdsTheTopLevelLeavesNothingLocked) {
    Start({{"lvl", "10"}, {"exp_to_lvl", "11"}});
    // No ads are installed here, so tiles that would ask for one have to be open too, and no
    // diamonds are offered for watching one.
    for (const UIItem* item : Named("MainPanel").AllInChildren<UIItem>())
        EXPECT_EQ(item->State(), Enabled) << item->Name();
    Play("expect gone GetDiamondsButton; tap DiamondsBar; wait 0.5; expect gone ConfirmButton");
}

TEST_F(MainPanelTest, AnAdLockOpensOnlyForACompletedAd) {
    test::InstallTestAds(AdOutcome::Skipped);
    // A purchase saved earlier opens its tile at the start, without another ad.
    Start({{"Purchase_Item_PopCorn", "1"}});
    EXPECT_EQ(StateOf("Item_PopCorn"), Enabled);
    Open();
    Play("scrollto Item_SwingChair; tap Item_SwingChair; wait 2");
    EXPECT_EQ(StateOf("Item_SwingChair"), Locked);
    EXPECT_FALSE(ombrelo::SavedData::HasKey("Purchase_Item_SwingChair"));

    test::SetAdOutcome(AdOutcome::Completed);
    Play("tap Item_SwingChair; until saved Purchase_Item_SwingChair 1 2");
    EXPECT_EQ(StateOf("Item_SwingChair"), Enabled);
}

TEST_F(MainPanelTest, ScrollingToAButtonOfAShortListChangesNothing) {
    Start();
    const std::vector<Object*> tiles = Named("MainPanel/Items/Viewport/Content").Children();
    // One tile is too little to fill the viewport, so there is nowhere to scroll to and the
    // content must stay at 0.
    for (Object* tile : tiles) tile->SetActive(tile == tiles.front());
    Open();
    Named<UIItemList>("MainPanel/Items").ScrollTo(tiles.front()->Require<UIItem>());
    Play("wait 1.5");
    EXPECT_EQ(Scrolled(), 0);
}

}  // namespace
}  // namespace game
