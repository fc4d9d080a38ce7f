/*
 * Plays presses, drags and releases into a swipe detector by hand and checks the directions it
 * reports. Events go straight to the detector's handlers, so no frames need to run, and the
 * subscription gathers the answers in `heard`, which each `Swipe` call empties first.
 */
#include "platform/base/Screen.h"
#include "platform/scene/Object.h"
#include "sdk/club/adapters/SwipeDetector.h"
#include "tests/support/EngineTest.h"

namespace ombrelo {
namespace {

using namespace engine;
using enum SubscriptionSwipeDirection;

class SwipeTest : public test::EngineTest {
protected:
    SwipeTest() {
        // The size is set before the detector exists, and the distances in the test are chosen
        // around the threshold it gives: 120 is too short, 130 is enough.
        Screen::Resize(1080, 2340);  // a threshold of about 126 pixels
        detector = Object::Create("Area").Add<SwipeDetector>();
        detector->OnSwipeDetected.Subscribe(this,
                                            [this](SubscriptionSwipeDirection swiped) { heard.push_back(swiped); });
    }

    /// A press at the centre, drags through `path` and a release at its end.
    std::vector<SubscriptionSwipeDirection> Swipe(std::initializer_list<Vec2> path) {
        heard.clear();
        const Vec2 start{540, 1170};
        detector->OnPointerDown(
            std::make_shared<PointerState>(PointerState{.position = start, .pressPosition = start}));
        for (const Vec2& step : path) {
            detector->OnDrag(
                std::make_shared<PointerState>(PointerState{.position = start + step, .pressPosition = start}));
        }
        // The release repeats the last step, so `path` must hold at least one.
        detector->OnPointerUp(std::make_shared<PointerState>(
            PointerState{.position = start + *std::rbegin(path), .pressPosition = start, .isDown = false}));
        return heard;
    }

    Ref<SwipeDetector> detector;
    std::vector<SubscriptionSwipeDirection> heard;
};

TEST_F(SwipeTest, APressGivesOneSwipeNamedForTheSideTheContentComesFrom) {
    EXPECT_EQ(Swipe({{-130, 0}}), std::vector{Right});
    EXPECT_EQ(Swipe({{130, 10}}), std::vector{Left});
    EXPECT_EQ(Swipe({{0, -130}}), std::vector{Up});
    EXPECT_EQ(Swipe({{0, 130}}), std::vector{Down});
    // Neither axis reaches 126, but the distance does: 100 by 100 is about 141.
    EXPECT_EQ(Swipe({{100, -100}}), std::vector{Up});  // even: vertical
    EXPECT_EQ(Swipe({{-120, 0}}), std::vector<SubscriptionSwipeDirection>{});
    // Told as soon as it is long enough, and only once.
    EXPECT_EQ(Swipe({{-60, 0}, {-130, 0}, {0, 300}, {300, 0}}), std::vector{Right});
}

}  // namespace
}  // namespace ombrelo
