/*
 * Clicks a button that carries a link and checks what reaches the browser. `OutsideLinks` lists
 * the addresses that were opened, and the log counts the refused ones, so each click can be
 * followed to one or the other. With the gate check on, a click first opens the parental gate, and
 * the address is tried only after a pass.
 */
#include "platform/animation/Tweens.h"
#include "platform/host/OutsideLinks.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/controls/Button.h"
#include "sdk/club/ClubStart.h"
#include "sdk/club/gate/SubscriptionParentalGateScreen.h"
#include "sdk/club/navigation/SubscriptionManager.h"
#include "sdk/club/navigation/URLLink.h"
#include "tests/support/sdk/SdkTest.h"

namespace ombrelo {
namespace {

using namespace engine;

class ClubLinkTest : public test::SdkTest {
protected:
    ClubLinkTest() {
        services.tweens = Tweens::Step;
        RegisterClub();
        button.GetObject().Add<URLLink>();
        link = button.GetObject().Get<URLLink>();
    }

    std::size_t Opened() const { return OutsideLinks::Opened().size(); }

    Button& button = Object::Create("Link").Add<Button>();
    Ref<URLLink> link;
};

TEST_F(ClubLinkTest, OnlyWebAddressesReachTheBrowser) {
    link->openInBrowser = true;
    link->url = "https://example.test/help?a=1";
    button.OnClick.Raise();
    ASSERT_EQ(Opened(), 1u);
    EXPECT_EQ(OutsideLinks::Opened().back(), "https://example.test/help?a=1");

    // Once `google_url` is set it is used in place of `url`.
    link->google_url = "http://example.test/store";
    button.OnClick.Raise();
    ASSERT_EQ(Opened(), 2u);
    EXPECT_EQ(OutsideLinks::Opened().back(), "http://example.test/store");

    int refusals = 0;
    for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "x; rm -rf ~", "", "https://"}) {
        link->google_url = refused;
        // Both ways of opening must refuse the address, so each one adds two lines to the running
        // count of refusals.
        link->openInBrowser = true;
        button.OnClick.Raise();
        link->openInBrowser = false;
        button.OnClick.Raise();
        EXPECT_EQ(Opened(), 2u) << refused;
        refusals += 2;
        EXPECT_EQ(TimesLogged("Cannot open the link"), refusals) << refused;
    }
}

TEST_F(ClubLinkTest, SignedOutTheGateComesFirstAndOnlyAPassOpensThePage) {
    link->parentalGateCheck = true;
    link->openInBrowser = true;
    link->url = "mailto:someone";  // refused where it is opened, so that the opening shows in the log
    // The first year fails the gate and the second passes it, so of two clicks only one gets as
    // far as the link.
    for (const char* year : {"2020", "1980"}) {
        button.OnClick.Raise();
        ASSERT_TRUE(RunUntil(SubscriptionManager::ParentalGateSceneOpened));
        // Nothing is tried while the gate is still up; in the second round this also shows that
        // the failed first round opened nothing.
        EXPECT_EQ(TimesLogged("Cannot open the link"), 0);
        for (const char digit : std::string_view(year)) {
            Scenes::FindComponent<SubscriptionParentalGateScreen>()->NumberButtonClicked(digit - '0');
        }
        // The gate must be gone before the next click, which has to open a new one.
        ASSERT_TRUE(RunUntil([] { return !SubscriptionManager::ParentalGateSceneOpened(); }));
    }
    EXPECT_EQ(TimesLogged("Cannot open the link mailto:someone"), 1);
    EXPECT_EQ(Opened(), 0u);
}

}  // namespace
}  // namespace ombrelo
