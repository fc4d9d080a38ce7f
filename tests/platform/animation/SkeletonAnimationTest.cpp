/*
 * Checks skeleton animation: queues, tracks, cross-fades, skins and drawing order. Most tests play
 * the small rig below on the fixture's skeleton, advance time and compare where a bone ends up in
 * the world. The later ones load real figures and compare the textures of the painted batches. As
 * in the animator, 100 units make one world unit, y points down and positive angles turn
 * clockwise.
 */
#include <gmock/gmock.h>

#include "platform/animation/BoneFollower.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneDrawing.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The arm sits one world unit above the body, so it shows the body's rotation as well as its
// position. Walk covers one unit per second, hop lifts by two, and rest has neither keys nor
// length.
constexpr const char* RIG = R"({
  "bones": [{"name": "body"}, {"name": "arm", "parent": "body", "y": -100}],
  "animations": {
    "walk": {"duration": 1, "bones": {"body": {"move": [[0, 0, 0, "linear"], [1, 100, 0]]}}},
    "hop": {"duration": 0.11, "bones": {"body": {"move": [[0, 0, -200]]}}},
    "lean": {"duration": 1, "bones": {"body": {"rotate": [[0, 90]]}}},
    "spin": {"duration": 1, "bones": {"body": {"rotate": [[0, 0, "linear"], [0.5, 350]], "repeat": 2}}},
    "rest": {}
  }
})";

class SkeletonAnimationTest : public test::EngineTest {
protected:
    // Destroyed while data, from which the skeleton was built, still exists.
    ~SkeletonAnimationTest() override { object.DestroyNow(); }

    void ExpectBoneAt(std::string_view bone, Vec2 expected) {
        // The fourth column of the matrix holds the translation.
        const Vec4 position = skeleton.BoneToWorld(bone)[3];
        EXPECT_NEAR(position.x, expected.x, 0.01f) << bone;
        EXPECT_NEAR(position.y, expected.y, 0.01f) << bone;
    }

    // Has to be declared before skeleton, whose initializer uses it.
    const SkeletonData data{Json::Parse(RIG)};
    Object& object = Object::Create("Figure");
    SkeletonAnimation& skeleton = object.Add<SkeletonAnimation>(data);
};

/// The textures of a frame in the order of their drawing.
std::vector<TexturePtr> DrawnTextures() {
    // Created on first use, and drawn back to z -10 so that it stands in front of the figures at
    // 0.
    if (!Camera::Main()) Object::Create("Camera").Add<Camera>().GetObject().SetPosition({0, 0, -10});
    std::vector<TexturePtr> textures;
    for (const DrawList::Batch& batch : PaintScenes().batches) textures.push_back(batch.state.texture);
    return textures;
}

TexturePtr TextureOf(const std::string& sheet) {
    return SpriteId(sheet + '/' + Sheets::SpriteIds(sheet).at(0)).Get()->texture;
}

TEST_F(SkeletonAnimationTest, AQueueCarriesTimeOverEvenWithinOneFrameAndPlayEmptiesIt) {
    std::vector<std::string> completed;
    skeleton.OnComplete.Subscribe(this, [&](std::size_t, const Animation& ended) { completed.push_back(ended.name); });
    skeleton.Play("walk", {.loop = true, .startTime = 0.9f});
    skeleton.Queue("hop");
    skeleton.Queue("rest");
    skeleton.Queue("walk", {.loop = true});
    // Walk needs 0.1 to finish its loop and hop takes 0.11, which leaves 0.09 of the 0.3. Rest
    // completes without using any, so the queued walk is already at 0.09.
    RunFrame(0.3, services);
    EXPECT_THAT(completed, ElementsAre("walk", "hop", "rest"));
    EXPECT_NEAR(skeleton.CurrentTime(), 0.09f, 1e-4);

    skeleton.Queue("lean");
    // Play drops the queued lean, so the body stays at the end of the walk instead of turning.
    skeleton.Play("walk");
    skeleton.timeScale = 2;
    RunSeconds(0.25f);
    ExpectBoneAt("body", {0.5f, 0});
    RunSeconds(2);
    ExpectBoneAt("body", {1, 0});
    EXPECT_EQ(completed.size(), 4u);
}

TEST_F(SkeletonAnimationTest, AHigherTrackReplacesOnlyWhatItKeysUntilItsListenerClearsIt) {
    skeleton.OnComplete.Subscribe(this, [&](std::size_t track, const Animation&) {
        // Clears the track from within its own completion, so the animator has to bear changes to
        // its tracks while it calls listeners.
        if (track == 1) skeleton.Clear(track);
    });
    skeleton.Play("walk", {.loop = true});
    skeleton.Play("lean", {.track = 1});
    RunSeconds(0.5f);
    // Walk has moved the body by 0.5, and lean has swung the arm from above it to one unit on its
    // right.
    ExpectBoneAt("arm", {1.5f, 0});
    RunSeconds(0.75f);
    // At 1.25 seconds lean is over and cleared, so the arm is upright again. Walk has looped round
    // to 0.25.
    ExpectBoneAt("arm", {0.25f, 1});
    EXPECT_EQ(skeleton.CurrentName(1), "");
}

TEST_F(SkeletonAnimationTest, CrossFadesWithoutAJumpButNotFromWhatWasNeverSeen) {
    skeleton.Play("lean");
    skeleton.Play("hop");
    // No frame has shown lean, so nothing of it is mixed in: 2 from hop plus 1 for the arm.
    ExpectBoneAt("arm", {0, 3});

    RunFrames();
    skeleton.Play("rest", {.fade = 1});
    RunSeconds(0.5f);
    ExpectBoneAt("body", {0, 1});
    skeleton.Play("walk", {.fade = 0.5f});
    // A fade begun in the middle of another starts from the mixed pose on show, so the body does
    // not jump.
    ExpectBoneAt("body", {0, 1});
    RunSeconds(0.6f);
    ExpectBoneAt("body", {0.6f, 0});
}

TEST_F(SkeletonAnimationTest, ARepeatedSpinRestsOnItsLastKeyAndFadesOutTheShortWay) {
    Object& hat = Object::Create("Hat");
    hat.Add<BoneFollower>(skeleton, "arm");
    skeleton.Play("spin");
    RunSeconds(1.5f);
    // The second pass also ends at 350 degrees clockwise, which is 10 degrees the other way.
    EXPECT_NEAR(DeltaAngle(0, hat.Rotation().z), 10, 0.1f);

    skeleton.Play("rest", {.fade = 1});
    RunSeconds(0.5f);
    // Half of the short way from 10 to 0. Fading the raw 350 would give 175 instead.
    EXPECT_NEAR(DeltaAngle(0, hat.Rotation().z), 5, 0.1f);
    EXPECT_NEAR(hat.Position().x, -std::sin(Radians(5)), 0.01f);
}

TEST_F(SkeletonAnimationTest, RefusesWhatIsNotItsOwn) {
    EXPECT_ANY_THROW(skeleton.Play("fly"));
    // An animation belongs to the data it was loaded with; one from another skeleton is refused.
    EXPECT_ANY_THROW(skeleton.Play(SkeletonData::Load("animal").Animations().at(0)));
    EXPECT_ANY_THROW(skeleton.SetSkin("fox"));
    EXPECT_ANY_THROW(SkeletonData::Load("nobody"));
}

TEST_F(SkeletonAnimationTest, AMixedSkinShowsEachOfItsPartsOverTheDefault) {
    auto& animal = Object::Create("Animal").Add<SkeletonAnimation>("animal");
    animal.SetSkin("cat");
    EXPECT_THAT(DrawnTextures(), testing::Contains(TextureOf("cast/cat")));

    Skin mix{"mix"};
    for (const char* name : {"fox", "dressUpHat/hat_0", "none"}) mix.Add(animal.Data().FindSkin(name));
    animal.SetSkin(mix);
    const std::vector<TexturePtr> drawn = DrawnTextures();
    EXPECT_THAT(drawn, testing::IsSupersetOf({TextureOf("cast/fox"), TextureOf("outfits/hat_0")}));
    // Setting the mix replaces the earlier skin completely.
    EXPECT_THAT(drawn, testing::Not(testing::Contains(TextureOf("cast/cat"))));
}

TEST_F(SkeletonAnimationTest, ASeparatorLetsAnotherRendererInWhileItIsEnabled) {
    Object& tub = Object::Create("Tub");
    // The order of 10 puts the tub below the guest at 11, unless the separator splits it.
    tub.Add<SkeletonAnimation>("furniture/Bathtub", DEFAULT_LAYER, 10);
    auto& separator = tub.Add<RenderSeparator>();
    Object::Create("Guest").Add<SpriteRenderer>("cast/fox/head", DEFAULT_LAYER, 11);

    const TexturePtr bathtub = TextureOf("furniture/Bathtub"), guest = TextureOf("cast/fox");
    // The part of the tub after the separator is drawn over the guest.
    EXPECT_THAT(DrawnTextures(), ElementsAre(bathtub, guest, bathtub));
    const std::size_t splitVertices = PaintScenes().vertices.size();
    separator.SetEnabled(false);
    EXPECT_THAT(DrawnTextures(), ElementsAre(bathtub, guest));
    // Splitting changes the order of drawing but adds no vertices.
    EXPECT_EQ(PaintScenes().vertices.size(), splitVertices);
}

}  // namespace
