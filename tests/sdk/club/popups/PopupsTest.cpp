/*
 * Checks how the club's popups open, stack and leave: ordinary ones, the blocker, the loading
 * popup and the warning banners. Ordinary popups and banners are destroyed when they go, while the
 * blocker and the loading popup are single objects that are hidden and brought back. A canvas
 * sorting order decides which lies on top, and fades and timers advance only as the tests run
 * time.
 */
#include <memory>

#include "platform/animation/Tweens.h"
#include "platform/base/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "sdk/club/ClubStart.h"
#include "sdk/club/kit/Frames.h"
#include "sdk/club/popups/LoadingPopup.h"
#include "sdk/club/popups/SubscriptionPopup.h"
#include "sdk/club/popups/WarningHeaderPopup.h"
#include "tests/support/EngineTest.h"

namespace ombrelo {
namespace {

using namespace engine;

class ClubPopupsTest : public test::EngineTest {
protected:
    ClubPopupsTest() {
        services.tweens = Tweens::Step;
        RegisterClub();
    }

    static int Order(const SubscriptionPopup& popup) { return popup.rootCanvas->sortingOrder; }

    // The list is built anew at each call; its pointers should not be kept across running time,
    // since a banner that leaves is destroyed.
    static std::vector<WarningHeaderPopup*> Banners() {
        std::vector<WarningHeaderPopup*> banners;
        for (const Object* object : Scenes::ActiveObjects()) {
            if (auto* banner = object->Get<WarningHeaderPopup>()) banners.push_back(banner);
        }
        return banners;
    }
};

TEST_F(ClubPopupsTest, APopupComesForTheScreensShapeOnTopAndGoesOnceAfterItsFade) {
    // The builder serves both shapes: an upright screen gives "ProbePortrait", a wide one plain
    // "Probe".
    club::RegisterPopupPair("Probe", [](Object& root, bool portrait) {
        root.Add<SubscriptionPopup>().Adopt(club::AddDialog(root, portrait, "Card"));
    });
    const auto open = [] {
        auto& popup = SubscriptionPopup::Create<SubscriptionPopup>("Probe");
        popup.Show();
        // A `Ref` turns false once the popup is destroyed, which a plain reference could not show.
        return Ref(&popup);
    };
    Screen::Resize(720, 1280);
    const Ref<SubscriptionPopup> upright = open();
    Screen::Resize(1280, 720);
    const Ref<SubscriptionPopup> popup = open();
    EXPECT_EQ(upright->GetObject().Name(), "ProbePortrait");
    EXPECT_EQ(popup->GetObject().Name(), "Probe");
    EXPECT_EQ(Order(*popup), Order(*upright) + 1);
    EXPECT_LT(popup->holder->AnchoredPosition().y, -720);  // below the screen
    RunSeconds(0.4f);
    EXPECT_EQ(popup->holder->AnchoredPosition(), Vec2(0));

    int closed = 0;
    popup->OnClosed.Subscribe(this, [&closed] { ++closed; });
    popup->Close();
    EXPECT_FALSE(popup->rootCanvasGroup->blocksPointer);  // what lies below takes the touches
    popup->Close();
    int closedLate = 0;
    // Subscribed after `Close`, yet still told, because the event is raised only when the fade
    // ends.
    popup->OnClosed.Subscribe(this, [&closedLate] { ++closedLate; });
    // The popup is still there after 0.3 seconds and gone after 0.4, so the fade ends between the
    // two.
    RunSeconds(0.3f);
    EXPECT_TRUE(popup && popup->IsClosing);
    EXPECT_EQ(closed, 0);
    RunSeconds(0.1f);
    EXPECT_FALSE(popup);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(closedLate, 1);
}

TEST_F(ClubPopupsTest, TheBlockerIsOneThatComesBackOnTop) {
    // With no blocker made yet, this must neither fail nor create one.
    BlockerPopup::Disable();
    EXPECT_FALSE(BlockerPopup::IsOpened());

    BlockerPopup::Open();
    RunFrames();
    ASSERT_TRUE(BlockerPopup::IsOpened());
    BlockerPopup& blocker = *BlockerPopup::Current;
    const int first = Order(blocker);
    // Counted beyond the test's end, when the scene goes and the blocker with it.
    auto closed = std::make_shared<int>(0);
    blocker.OnClosed.Subscribe(this, [closed] { ++*closed; });
    BlockerPopup::Open();
    // Opening it while it is open does not raise it again; only coming back after `Disable` does.
    EXPECT_EQ(Order(blocker), first);

    BlockerPopup::Disable();
    // There is no fade here: the blocker closes and tells its listeners within the call.
    EXPECT_EQ(*closed, 1);
    BlockerPopup::Open();
    EXPECT_EQ(BlockerPopup::Current.Get(), &blocker);
    EXPECT_GT(Order(blocker), first);
}

TEST_F(ClubPopupsTest, TheLoadingPopupFadesOutUnlessItIsCutShort) {
    LoadingPopup::Open();
    RunSeconds(1);
    // This reference is used again after the popup has been hidden several times, which works
    // because the object stays alive.
    LoadingPopup& popup = *LoadingPopup::Current;
    const int order = Order(popup);
    LoadingPopup::Open();
    EXPECT_EQ(Order(popup), order);

    // Asked back while it fades: the fade goes on and it goes.
    LoadingPopup::Disable();
    LoadingPopup::Open();
    RunSeconds(1);
    EXPECT_FALSE(LoadingPopup::IsOpened());

    LoadingPopup::Open();
    RunSeconds(1);
    EXPECT_TRUE(LoadingPopup::IsOpened());
    LoadingPopup::Disable();
    // Cuts short the fade that `Disable` has just begun; left running, it would hide the popup
    // opened next.
    LoadingPopup::InstantDisable();
    EXPECT_FALSE(LoadingPopup::IsOpened());
    LoadingPopup::Open();
    RunSeconds(1);
    EXPECT_TRUE(LoadingPopup::IsOpened());  // the cancelled fade does not hide it later
    EXPECT_FALSE(popup.loadingIndicatorController->IsDisabling());

    // Asked to go when it has gone already: no fade is left over to hide it once it is back.
    LoadingPopup::InstantDisable();
    LoadingPopup::Disable();
    LoadingPopup::Open();
    RunSeconds(1);
    EXPECT_TRUE(LoadingPopup::IsOpened());
}

TEST_F(ClubPopupsTest, BannersStackAndEachLeavesOnItsOwnTimer) {
    WarningHeaderPopup::Open("first");
    RunSeconds(1);
    WarningHeaderPopup::Open("second");
    RunFrames();
    ASSERT_EQ(Banners().size(), 2u);
    EXPECT_GT(Order(*Banners()[1]), Order(*Banners()[0]));
    EXPECT_NEAR(Banners()[0]->holder->AnchoredPosition().y, 0, 0.5f);
    // The first banner is now about 4.2 seconds old and gone, the second about 3.2 and still
    // there. After 1.5 more the second has passed the same age and left too.
    RunSeconds(3.2f);
    ASSERT_EQ(Banners().size(), 1u);
    EXPECT_EQ(Banners()[0]->text->Text(), "second");
    RunSeconds(1.5f);
    EXPECT_TRUE(Banners().empty());
}

}  // namespace
}  // namespace ombrelo
