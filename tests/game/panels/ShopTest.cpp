/*
 * Plays the animal shop: buying with diamonds through the confirmation popup, the badges for what
 * can be afforded, and the camera following an animal. OpenWith starts the game with a set balance
 * and opens the shop. Tests then tap through the interface, or call the wallet, a button or the
 * popup directly where a tap could not create the situation. Prices used throughout are 5 for
 * Bunny and 10 for Raccoon, while Mossling is free.
 */
#include "game/screens/camera/CameraController.h"
#include "game/screens/economy/Purchases.h"
#include "game/screens/economy/Wallet.h"
#include "game/screens/panels/items/UIChar.h"
#include "game/screens/popups/ConfirmSpendPopups.h"
#include "game/world/locks/LockDiamond.h"
#include "tests/support/ads/TestAds.h"
#include "tests/support/play/PlayTest.h"

namespace game {
namespace {

using enum UIItem::UIItemState;
using CameraMode = CameraController::CameraMode;
using test::AdOutcome;

class ShopTest : public test::PlayTest {
protected:
    void OpenWith(int diamonds) {
        // Marking the starter award as given keeps the balance exact; otherwise a start with 4
        // diamonds would go up to 12.
        Start({{"dia", std::to_string(diamonds)}, {"initial_diamonds_awarded", "1"}});
        Play("tap CharShopOpenButton; wait 0.5");
    }

    static int Diamonds() { return Wallet::Instance().Diamonds(); }
    static UIItem& Button(std::string_view animal) { return Named<UIItem>(Purchases::AnimalButton(animal)); }
    static bool OpenButtonHasBadge() {
        return Named<UINewItemNotification>("CharShopOpenButtonNotification").IsShowing();
    }
};

TEST_F(ShopTest, ExactlyThePriceBuysOnceHoweverOftenItIsConfirmed) {
    OpenWith(10);
    Play("tap Char_Raccoon; wait 0.5; expect text ConfirmSpendPopup 10");
    int confirmations = 0;
    UIConfirmSpendDiamondsPopup::OnConfirmButtonClicked.Subscribe(this, [&] { ++confirmations; });
    Play("tap ConfirmButton");
    // Confirms a second time while the popup is still closing. Spending stops at zero, so a saved
    // balance of 0 would not reveal a double payment; the counter does.
    Named<ConfirmSpendPopup>("ConfirmSpendPopup").Confirmed();

    Play("wait 0.5; expect saved Purchase_Char_Raccoon 1; expect saved dia 0; expect gone ConfirmButton");
    EXPECT_EQ(confirmations, 1);
    EXPECT_FALSE(OpenButtonHasBadge());
}

TEST_F(ShopTest, APopupTakesAllPressesUntilItIsDismissed) {
    OpenWith(30);
    Play("tap Char_Bunny; wait 0.5; tap Char_Raccoon; tap Char_Mossling; tap MainPanelOpenButton; wait 0.5");
    // The price is still Bunny's 5 and not Raccoon's 10, so the taps behind the popup went
    // nowhere.
    Play("expect text ConfirmSpendPopup 5; expect gone Item_PlatformH");
    EXPECT_EQ(CameraController::Instance->Mode(), CameraMode::Locked);

    Play("tap CancelButton; wait 0.5; expect animation DiamondsBar Idle");
    EXPECT_EQ(CameraController::Instance->Mode(), CameraMode::Free);
    EXPECT_EQ(Diamonds(), 30);
    Play("tap Char_Bunny; until shown ConfirmButton 1");
}

TEST_F(ShopTest, OfTwoLocksTriedTogetherOnlyTheOneShownIsBought) {
    OpenWith(15);
    // Direct clicks get past the popup's block on presses, so both locks ask in the same frame.
    // The later one takes the popup over. The 15 diamonds would pay for both, so a balance of 5
    // proves that one was bought.
    Button("Bunny").OnPointerClick({});
    Button("Raccoon").OnPointerClick({});
    Play("wait 0.5; expect text ConfirmSpendPopup 10; tap ConfirmButton; wait 0.5");
    EXPECT_EQ(Diamonds(), 5);
    EXPECT_EQ(Button("Bunny").State(), Locked);
    EXPECT_EQ(Button("Raccoon").State(), Enabled);
}

TEST_F(ShopTest, TheBalanceIsCheckedAgainAtTheConfirmation) {
    OpenWith(5);
    Play("tap Char_Bunny; wait 0.5");
    // Takes the balance below the price while the popup is already open.
    Wallet::Instance().SpendDiamonds(1);
    Play("tap ConfirmButton; expect animation DiamondsBar NotEnough");
    EXPECT_EQ(Diamonds(), 4);
    EXPECT_FALSE(Purchases::IsBought("Char_Bunny"));
}

TEST_F(ShopTest, OnlyAPlainTapSendsTheCameraToAnAnimal) {
    OpenWith(0);
    // A slip of 4 is already a drag, and so is a long move that ends where it began.
    for (const std::string move : {"move by:-4,1", "move by:0,-30; move by:0,30"}) {
        Play("press Char_Mossling; " + move + "; release");
        EXPECT_EQ(CameraController::Instance->Mode(), CameraMode::Free) << move;
        Play("wait 1");
    }
    Play("tap Char_Mossling");
    EXPECT_EQ(CameraController::Instance->Mode(), CameraMode::Following);
}

TEST_F(ShopTest, MakesWayForTheBin) {
    OpenWith(0);
    // The long press lifts H_1 while the shop is open. That it is gone afterwards shows that the
    // drop reached the bin.
    Play("press world:3,-0.2; wait 1.5; move TrashBin; release; wait 0.1; expect gone H_1");
}

TEST_F(ShopTest, BadgesFollowWhatCanBeAfforded) {
    OpenWith(4);
    EXPECT_FALSE(OpenButtonHasBadge());
    // 4 + 6 = 10 is just enough for Raccoon. Spending 1 below leaves 9, which still buys Bunny.
    Wallet::Instance().AddDiamond(6, false);
    EXPECT_TRUE(OpenButtonHasBadge());
    EXPECT_TRUE(Button("Raccoon").IsShowingNotification());
    EXPECT_FALSE(Button("Cat").IsShowingNotification());

    Wallet::Instance().SpendDiamonds(1);
    EXPECT_TRUE(Button("Bunny").IsShowingNotification());
    EXPECT_FALSE(Button("Raccoon").IsShowingNotification());
}

TEST_F(ShopTest, AnAnimalBoughtWhileTheShopWasHiddenIsUnlockedSilently) {
    OpenWith(9);
    Object& hud = Named("UI");
    hud.SetActive(false);
    // Records the purchase without charging for it, while the shop's objects are inactive and
    // cannot react.
    Purchases::Save("Char_Bunny");
    hud.SetActive(true);
    Play("wait 2; expect shown Animals/Bunny");

    EXPECT_EQ(Button("Bunny").State(), Enabled);
    EXPECT_EQ(Button("Raccoon").State(), Locked);
    EXPECT_EQ(Diamonds(), 9);
    EXPECT_EQ(TimesHeard("Item Unlock"), 0);
    // 9 diamonds would pay for Bunny, but it is owned now, and Raccoon costs 10.
    EXPECT_FALSE(OpenButtonHasBadge());
}

TEST_F(ShopTest, TooFewDiamondsOfferOneForACompletedAd) {
    test::InstallTestAds(AdOutcome::Skipped);
    OpenWith(4);
    // With 4 diamonds against a price of 5, the popup offers an ad instead. A skipped ad pays
    // nothing and leaves the offer open.
    Play("tap Char_Bunny; wait 0.5; tap ConfirmButton; wait 2; expect shown ConfirmButton");
    EXPECT_EQ(Diamonds(), 4);

    test::SetAdOutcome(AdOutcome::Completed);
    Play("tap ConfirmButton; wait 1; expect gone ConfirmButton; expect text DiamondsBar 5");
    EXPECT_EQ(TimesHeard("DiamondCollect"), 1);
    Play("tap DiamondsBar; wait 0.5; tap CancelButton; wait 0.5; expect gone GetDiamondsPopup/Body/Window");
}

}  // namespace
}  // namespace game
