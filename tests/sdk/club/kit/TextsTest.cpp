/*
 * Checks which text a key gives once a configuration is laid over the built-in texts, and how a
 * bound label takes its text and colour from it. `Configure` must come before `Bound`, since the
 * label reads its values as it wakes.
 */
#include "platform/scene/Object.h"
#include "platform/ui/Elements.h"
#include "sdk/club/texts/SubscriptionLocalizationManager.h"
#include "sdk/club/texts/SubscriptionUIBinding.h"
#include "tests/support/EngineTest.h"

namespace ombrelo {
namespace {

using namespace engine;

using Manager = SubscriptionLocalizationManager;
using enum SubscriptionUIBindingObjectType;

class ClubTextsTest : public test::EngineTest {
protected:
    static void Configure(std::string_view json) { Manager::Instance().SetUIBindings({Json::Parse(json)}); }

    /// A label that binds as it wakes, with "designed" until then.
    Label& Bound(std::vector<SubscriptionUIBindingData> data) {
        Label& label = AddLabel(canvas, "Label", {}, "designed");
        // The object sleeps while the binding receives its data, so that waking it is what applies
        // them.
        label.GetObject().SetActive(false);
        label.GetObject().Add<SubscriptionUIBinding>(std::move(data));
        label.GetObject().SetActive(true);
        RunFrames();
        return label;
    }

    RectTransform& canvas = AddCanvas(Object::Create("Canvas")).GetRect();
};

TEST_F(ClubTextsTest, TheConfigurationsTextsStandOverTheBuiltInOnes) {
    EXPECT_EQ(ClubText("btn_signin_v2"), "Sign in");
    EXPECT_EQ(ClubText("no such key"), "");

    Configure(R"({"btn_signin_v2": "Log in", "btn_settings_v2": 5, "unknown_key": "x"})");
    EXPECT_EQ(ClubText("btn_signin_v2"), "Log in");
    EXPECT_EQ(ClubText("btn_signout_v2"), "Sign out");   // absent: the built-in one
    EXPECT_EQ(ClubText("btn_settings_v2"), "Settings");  // not a text: the earlier one stays
    EXPECT_EQ(ClubText("unknown_key"), "");
    EXPECT_EQ(TakeExceptions().size(), 0u);

    Configure(R"({"btn_signin_v2": ""})");
    // An empty string is still a text, so unlike the number above it replaces "Sign in"; a label
    // bound to it keeps its design.
    EXPECT_EQ(ClubText("btn_signin_v2"), "");
    EXPECT_EQ(Bound({{Text, "btn_signin_v2"}}).Text(), "designed");
}

TEST_F(ClubTextsTest, ABoundLabelTakesItsTextWithItsEscapesAndItsColour) {
    // Escapes are decoded twice. JSON turns `\\x41` into `\x41`, which the binding turns into `A`;
    // four backslashes become two, then one.
    Configure(R"({"btn_signin_v2": "Two\\nlines, \\u00e9t\\u00e9 \\x41 \\\\ \\t.", "btn_settings_v2": "#ff0000"})");
    Label& label = Bound({{Text, "btn_signin_v2"}, {TextColor, "btn_settings_v2"}});
    EXPECT_EQ(label.Text(), "Two\nlines, \u00e9t\u00e9 A \\ \t.");
    EXPECT_EQ(label.color, Rgb(0xff0000));

    Label& plain = Bound({{TextColor, "btn_signin_v2"}});  // not a colour: as designed
    EXPECT_EQ(plain.color, AddLabel(canvas, "Unbound", {}, "").color);
}

TEST_F(ClubTextsTest, ABadEscapeLeavesTheLabelAsDesignedWithoutHarm) {
    for (const char* bad : {R"(a \q b)", R"(end \)", R"(\u12)", R"(\x4)", R"(\ud800)"}) {
        // `Dump` quotes the text and doubles its backslashes, so the JSON itself is valid and the
        // bad escape reaches the binding.
        Configure(fmt::format(R"({{"btn_signin_v2": {}}})", Json(std::string(bad)).Dump()));
        EXPECT_EQ(Bound({{Text, "btn_signin_v2"}}).Text(), "designed") << bad;
    }
}

}  // namespace
}  // namespace ombrelo
