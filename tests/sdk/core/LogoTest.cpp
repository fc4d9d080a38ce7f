/*
 * Checks how long the logo stays, when the loading bar appears and how the logo fits an upright
 * screen. Begin registers a next scene that takes a given number of frames to load, and ReadBar
 * then runs frames until that scene is active, gathering what the bar says.
 */
#include "platform/base/Screen.h"
#include "platform/base/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Label.h"
#include "sdk/core/logo/LogoScene.h"
#include "sdk/core/logo/OrientationFix.h"
#include "tests/support/EngineTest.h"

namespace ombrelo {
namespace {

using namespace engine;

class LogoTest : public test::EngineTest {
protected:
    void Begin(std::size_t framesToLoad) {
        Scenes::Register(LogoScene([](Scene&) {}));
        Scenes::Register({"Next", 1, [](Scene&) {}, {framesToLoad, [] {}}});
        Scenes::Load(LOGO_BUILD_INDEX);
        RunFrames();
    }

    /// What the bar reads in each frame that shows it, until the next scene comes.
    std::vector<std::string> ReadBar() {
        std::vector<std::string> texts;
        EXPECT_TRUE(RunUntil([&texts] {
            // The label exists only while the bar is shown, so an empty list means that it never
            // appeared.
            if (const Object* percent = Object::Find("Percent")) texts.push_back(percent->Require<Label>().Text());
            return Scenes::Active().Name() == "Next";
        }));
        return texts;
    }
};

TEST_F(LogoTest, AQuickLoadWaitsOutTheLogoAndShowsNoBar) {
    Begin(10);
    EXPECT_TRUE(ReadBar().empty());
    EXPECT_NEAR(Time::Now(), 2.25, 0.1);
}

TEST_F(LogoTest, ASlowLoadShowsTheBarUntilItIsFull) {
    Begin(300);
    const std::vector<std::string> texts = ReadBar();
    ASSERT_GT(texts.size(), 100u);
    // Loading goes on behind the logo, so the bar starts near 44 percent and not at zero.
    EXPECT_NEAR(std::stoi(texts[2]), 44, 3);
    EXPECT_EQ(texts.back(), "100%");
    EXPECT_LT(Time::Now(), 6.2);
}

TEST_F(LogoTest, ItShrinksOnAnUprightScreen) {
    Screen::Resize(720, 1280);
    Begin(0);
    for (const char* part : {"Owl", "WordMark"}) {
        // Only width and height shrink; depth keeps its scale of 1.
        EXPECT_EQ(Object::Find(part)->LocalScale(), Vec3(Vec2(OrientationFix::PORTRAIT_SCALE), 1));
    }
}

}  // namespace
}  // namespace ombrelo
