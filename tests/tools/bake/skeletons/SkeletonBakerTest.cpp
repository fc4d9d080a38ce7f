/*
 * Writes a tiny sheet, a rig and one further file into the data folder, bakes them, and checks the
 * merged JSON or the error. BakeWith varies nothing but the further file, so whatever a test
 * expects beyond the plain rig comes from its own text.
 */
#include <gmock/gmock.h>

#include "platform/base/Application.h"
#include "tests/support/EngineTest.h"
#include "tools/bake/common/Baking.h"
#include "tools/bake/skeletons/SkeletonBaker.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class SkeletonBakerTest : public test::EngineTest {
protected:
    /// A rig with one sprite, a unit square, and a further file.
    static Json BakeWith(std::string_view addition) {
        const std::filesystem::path folder = Application::dataFolder;
        tools::WriteBaked(folder / "box.json",
                          R"({"sprites": [{"id": "lid", "width": 1, "height": 1, "density": 1}]})");
        tools::WriteBaked(folder / "rig.json",
                          R"({"bones": [{"name": "root"}], "slots": [{"name": "lid", "bone": "root"}],
                                                   "skins": {"default": "box"}, "animations": {"rest": {}}})");
        tools::WriteBaked(folder / "more.json", addition);
        // The order of the files matters: the rig comes first, so that the bones, slots and
        // animation names in the second file are checked against it.
        return tools::SkeletonBaker(folder).Bake({folder / "rig.json", folder / "more.json"});
    }
};

TEST_F(SkeletonBakerTest, MergesInOrderAndMeasuresEveryAnimation) {
    const Json baked = BakeWith(R"({"animations": {"fly": {"duration": 1,
        "bones": {"root": {"move": [[0, 0, 0], [0.5, 0, -300], [1, 0, 0]]}}}}})");
    const Rig rig = Rig::Read(baked);
    EXPECT_THAT(rig.animations, testing::ElementsAre(testing::Field(&Animation::name, "rest"),
                                                     testing::Field(&Animation::name, "fly")));
    // The move of -300 lifts the square by 3 units halfway through "fly", which gives the top,
    // while the bottom comes from its place at rest. The tolerance leaves room for a margin: 3 to
    // 3.5 above and -1.5 to -1 below.
    EXPECT_NEAR(baked["bounds"]["max"]["y"].AsNumber(), 3.25, 0.25);
    EXPECT_NEAR(baked["bounds"]["min"]["y"].AsNumber(), -1.25, 0.25);
}

TEST_F(SkeletonBakerTest, NamesTheFileAndTheReason) {
    // Each fault sits in more.json. "rest" is taken because the rig already has it, and [0, 1] is
    // a time with one value where a move needs two.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"animations": )", "more.json"},
        {R"({"animations": {"a": {"bones": {"tail": {}}}}})", "animations: a: bones: tail: there is no bone"},
        {R"({"animations": {"a": {"slots": {"hat": {}}}}})", "no slot \"hat\""},
        {R"({"animations": {"a": {"slots": {"lid": {"show": [[0, "open"]]}}}}})", "sprite \"lid.open\""},
        {R"({"animations": {"a": {"bones": {"root": {"move": [[0, 1]]}}}}})", "2 value(s)"},
        {R"({"animations": {"a": {"bones": {"root": {"rotate": [[0, 1, "wobbly"]]}}}}})", "no ease \"wobbly\""},
        {R"({"animations": {"a": {"duration": 2, "bones": {"root": {"rotate": [[1, 0], [0, 0]]}}}}})", "out of order"},
        {R"({"animations": {"rest": {}}})", "\"rest\" is taken"},
        {R"({"skins": {"red": "crate"}})", "no sheet \"crate\""},
    };
    for (const auto& [addition, reason] : cases) {
        // Both parts must be in the message: the file at fault and the reason.
        EXPECT_THAT([addition] { BakeWith(addition); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("more.json: "), HasSubstr(reason))));
    }
}

}  // namespace
