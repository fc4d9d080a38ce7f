/*
 * Builds a club page with its hero and its answers and checks what the configuration and the
 * sign-in state do to them. The answers go through the localization manager before the page is
 * built, and the hero follows AuthenticationData, which is shared by all pages. The sign-in state
 * is therefore set before a build or changed on a finished page.
 */
#include "platform/scene/Template.h"
#include "sdk/club/account/AuthenticationData.h"
#include "sdk/club/kit/Frames.h"
#include "sdk/club/page/ClubPage.h"
#include "sdk/club/texts/SubscriptionLocalizationManager.h"
#include "tests/support/sdk/SdkTest.h"

namespace ombrelo {
namespace {

using namespace engine;

class ClubPageTest : public test::SdkTest {
protected:
    /// The page's hero and answers, as the club configuration fills them.
    Object& BuildPage(const std::string& answers) {
        SubscriptionLocalizationManager::Instance().SetUIBindings(
            Translations{Json::Object().Set("faq_body_v3_android", answers)});
        Object& page = Template::Build({}, [](Object& root) {
            const club::Page page = club::AddPage(club::AddClubCanvas(root, false), Stretch(), false);
            club::AddHeroSection(page);
            club::AddFaqSection(page);
        });
        RunFrames();
        return page;
    }
};

TEST_F(ClubPageTest, TheAnswersBreakTheirLinesWhereTheConfigurationWritesBackslashN) {
    // In the source "\\n" is a backslash and an n, two characters, as the configuration sends
    // them. The expected text has real line breaks, and its tags are left alone.
    const Object& page = BuildPage("<b>Why?</b>\\nBecause.\\n\\nEnd");
    EXPECT_EQ(page.InChildren<FAQTextView>()->text->Text(), "<b>Why?</b>\nBecause.\n\nEnd");
}

TEST_F(ClubPageTest, TheHeroShowsOnlyWhileNobodyIsSignedIn) {
    const Object& page = BuildPage("");
    // The search takes in inactive objects, and the reference is kept, because the hero is hidden
    // and shown again below.
    Object& hero = page.InChildren<HeroImageGroup>(true)->GetObject();
    EXPECT_TRUE(hero.IsActiveSelf());
    AuthenticationData::SetSignedIn(true);
    // No frame runs in between: the hero must react within SetSignedIn itself.
    EXPECT_FALSE(hero.IsActiveSelf());
    AuthenticationData::SetSignedIn(false);
    EXPECT_TRUE(hero.IsActiveSelf());
    EXPECT_TRUE(page.InChildren<HeroImageTextHolder>()->GetObject().IsActiveSelf());

    // Built for somebody signed in, it starts hidden.
    AuthenticationData::SetSignedIn(true);
    const Object& later = BuildPage("");
    EXPECT_FALSE(later.InChildren<HeroImageGroup>(true)->GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace ombrelo
