/*
 * Checks the height toggle and the two state views of the club kit on one rectangle in a small
 * scene. The fixture turns the toggle's start and end events into a string such as S+E+, so one
 * comparison shows which were raised and in what order. Tests let time pass in small steps to
 * catch an animation midway.
 */
#include "platform/animation/Tweens.h"
#include "platform/ui/Elements.h"
#include "sdk/club/kit/ToggleHeight.h"
#include "sdk/club/kit/Toggles.h"
#include "tests/support/EngineTest.h"

namespace ombrelo::club {
namespace {

using namespace engine;

class KitBehavioursTest : public test::EngineTest {
protected:
    KitBehavioursTest() {
        services.tweens = Tweens::Step;
        toggle.target = rect;
        toggle.ContractedHeight = 100;
        toggle.ExpandedHeight = 300;
        toggle.ExpandStateChangeStarted.Subscribe(this, [this](bool e) { heard += e ? "S+" : "S-"; });
        toggle.ExpandStateChangeEnded.Subscribe(this, [this](bool e) { heard += e ? "E+" : "E-"; });
    }

    // The order of these members matters: toggle is added to the object of rect, and both exist
    // before the constructor body sets them up.
    RectTransform& rect = AddRect(AddCanvas(Object::Create("Canvas")), "List");
    ToggleHeight& toggle = rect.GetObject().Add<ToggleHeight>();
    std::string heard;
};

TEST_F(KitBehavioursTest, ToggleHeightTurnsRoundAndIgnoresWhatItIsAlready) {
    toggle.SetExpanded(true);
    EXPECT_EQ(rect.SizeDelta().y, 300);
    toggle.Expand(true);
    EXPECT_EQ(std::exchange(heard, ""), "S+E+");

    // Contracting starts at 300 and is caught on its way to 100. Turning round there raises no E-,
    // since that contraction never ended: only S-, then S+ and E+.
    toggle.Toggle();
    RunSeconds(0.1f);
    const float midway = rect.SizeDelta().y;
    EXPECT_LT(midway, 300);
    EXPECT_GT(midway, 100);
    toggle.Toggle();
    RunSeconds(0.5f);
    EXPECT_EQ(heard, "S-S+E+");
    EXPECT_FLOAT_EQ(rect.SizeDelta().y, 300);
    EXPECT_TRUE(toggle.Expanded());
}

TEST_F(KitBehavioursTest, TogglesShowTheirStates) {
    Image& image = AddImage(rect, "Icon", {});
    auto& sprite = image.GetObject().Add<ToggleSprite>();
    sprite.image = image;
    sprite.offSprite = "club/media/play";
    sprite.onSprite = "club/media/pause";
    image.overrideSprite = "club/icons/close";  // neither
    sprite.Toggle();
    EXPECT_EQ(image.overrideSprite, sprite.onSprite);
    sprite.Toggle();
    EXPECT_EQ(image.overrideSprite, sprite.offSprite);

    auto& dot = image.GetObject().Add<OnOffPointView>();
    dot.image = image;
    dot.SetState(true);
    EXPECT_EQ(image.color, dot.onColor);
    dot.TransitionToState(false);
    RunSeconds(dot.transitionTime / 2);
    const Color midway = image.color;
    // Asking again for the state already under way must not begin the fade anew. After half and
    // then a quarter of the time red must be below its midway value; a restart from the on colour
    // would still be above it.
    dot.TransitionToState(false);  // no new start
    RunSeconds(dot.transitionTime / 4);
    EXPECT_LT(image.color.r, midway.r);
    RunSeconds(dot.transitionTime);
    EXPECT_EQ(image.color, dot.offColor);
}

}  // namespace
}  // namespace ombrelo::club
