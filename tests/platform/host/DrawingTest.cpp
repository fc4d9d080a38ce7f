/*
 * Draws small scenes without a window and checks the outcome, either by the colour of a pixel in a
 * screenshot or by the vertices that were painted. The fixture sets up a screen, a host and a
 * camera; tests add coloured squares and ask for the colour at a point of the world, which the
 * camera turns into a pixel. An empty vertex list means that nothing was found in view.
 */
#include "platform/base/Screen.h"
#include "platform/host/HeadlessHost.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SceneDrawing.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr std::uint32_t RED = 0xff0000, GREEN = 0x00ff00, BLUE = 0x0000ff;

class DrawingTest : public test::EngineTest {
protected:
    DrawingTest() {
        Screen::Resize(200, 100);
        // The camera looks along +z from -5, so a smaller z is nearer to it.
        camera.GetObject().SetPosition({0, 0, -5});
    }

    SpriteRenderer& Square(std::uint32_t color, Vec3 position = {}) {
        auto& square = Object::Create("square").Add<SpriteRenderer>();
        square.GetObject().SetPosition(position);
        // Two units wide around the object's position, so it reaches 1 to each side.
        square.area = Rect::Around({}, Vec2(2));
        square.color = Rgb(color);
        return square;
    }

    std::uint32_t ColorAt(Vec3 point = {}) {
        const Bitmap shot = host.Screenshot();
        const Vec2 pixel = camera.WorldToScreen(point);
        // Screen y counts from the bottom, bitmap rows from the top. With a height of 100, y = 50
        // is row 100 - 1 - 50 = 49.
        const std::uint8_t* color = shot.At(int(pixel.x), shot.height - 1 - int(pixel.y));
        return std::uint32_t(color[0] << 16 | color[1] << 8 | color[2]);
    }

    HeadlessHost host;
    Camera& camera = Object::Create("camera").Add<Camera>();
};

TEST_F(DrawingTest, LayerCountsBeforeOrderAndOrderBeforeDepth) {
    // Red is nearest and wins by depth alone. Then green wins by order although it lies behind,
    // and blue by layer although it is farthest.
    Square(RED, {0, 0, -1});
    SpriteRenderer& middle = Square(GREEN);
    SpriteRenderer& far = Square(BLUE, {0, 0, 1});
    EXPECT_EQ(ColorAt(), RED);
    middle.sortingOrder = 1;
    EXPECT_EQ(ColorAt(), GREEN);
    far.sortingLayer = UI_LAYER;
    EXPECT_EQ(ColorAt(), BLUE);
}

TEST_F(DrawingTest, ThingsAreDrawnWhereTheCameraSaysAlsoAfterAResize) {
    const Vec3 place(3, 1.5f, 2);
    Square(RED, place);
    EXPECT_EQ(ColorAt(place), RED);
    Screen::Resize(300, 260);
    EXPECT_EQ(ColorAt(place), RED);
    // The mirrored point must be empty, which would catch a picture drawn upside down.
    EXPECT_EQ(ColorAt({3, -1.5f, 2}), 0u);
    EXPECT_LT(glm::distance(camera.ScreenToRay(camera.WorldToScreen(place)).AtZ(2), place), 1e-3f);
}

TEST_F(DrawingTest, AMaskHidesWhatLiesOutsideItsShapeAndLeavesOthersAlone) {
    SpriteRenderer& masked = Square(RED);
    masked.mask = Object::Create("mask").Add<SpriteMask>("ui/shapes/disc");
    Square(GREEN, {1.5f, 0, 0}).sortingOrder = 1;
    EXPECT_EQ(ColorAt(), RED);
    // Inside the red square but about 0.82 from its middle, where the disc no longer reaches.
    EXPECT_EQ(ColorAt({-0.58f, 0.58f, 0}), 0u);
    EXPECT_EQ(ColorAt({1.5f, 0, 0}), GREEN);
}

TEST_F(DrawingTest, OnlyWhatReachesIntoTheViewIsDrawn) {
    const float edge = camera.HalfExtentAt(5).x;
    // The square's near side lies 0.1 outside the view. Turned by 45 degrees, its corner reaches
    // 1.41 instead of 1 and comes in by about 0.31.
    SpriteRenderer& renderer = Square(RED, {edge + 1.1f, 0, 0});
    Object& square = renderer.GetObject();
    EXPECT_TRUE(PaintScenes().vertices.empty());
    square.SetLocalRotation({0, 0, 45});
    EXPECT_FALSE(PaintScenes().vertices.empty());

    // What was found out of view is looked at again whenever it, its parent, its bounds or the camera change.
    square.SetLocalRotation({});
    EXPECT_TRUE(PaintScenes().vertices.empty());
    renderer.area = Rect::Around({}, Vec2(2.4f));
    EXPECT_FALSE(PaintScenes().vertices.empty());
    renderer.area = Rect::Around({}, Vec2(2));
    EXPECT_TRUE(PaintScenes().vertices.empty());
    // The parent stands at the origin when it takes the square, so only its later move by -0.2
    // brings the square into view.
    Object& parent = Object::Create("parent");
    square.SetParent(&parent);
    parent.SetPosition({-0.2f, 0, 0});
    EXPECT_FALSE(PaintScenes().vertices.empty());
    parent.SetPosition({});
    EXPECT_TRUE(PaintScenes().vertices.empty());
    camera.GetObject().SetPosition({0.2f, 0, -5});
    EXPECT_FALSE(PaintScenes().vertices.empty());
}

TEST_F(DrawingTest, ABurstOfParticlesIsSeenAndThenOver) {
    auto& burst = Object::Create("burst").Add<ParticleSystem>(ParticleDef{.sprites = {"particles/star"}, .count = 5});
    burst.Play();
    RunSeconds(0.2f);
    // Two triangles, so six vertices, for each of the five particles.
    EXPECT_EQ(PaintScenes().vertices.size(), 5u * 6);
    RunSeconds(1);
    EXPECT_TRUE(PaintScenes().vertices.empty());
}

TEST_F(DrawingTest, AScreenshotComesBackAsATextureAndACutFileDoesNot) {
    SpriteRenderer& square = Square(GREEN);
    const std::string file = host.Screenshot().EncodePng();
    EXPECT_FALSE(Texture::FromBytes(file.substr(0, file.size() / 2)));

    // Taken after a first screenshot and before the new texture, so the last check sees that
    // texture alone come and go.
    const std::size_t before = Texture::BytesOnDevice();
    // White leaves the texture's own colours as they are; the old green tint would hide a wrong
    // picture.
    square.color = WHITE;
    square.sprite = SpriteId::FromTexture(Texture::FromBytes(file));
    EXPECT_EQ(ColorAt(), GREEN);
    EXPECT_EQ(ColorAt({0.9f, 0, 0}), 0u);
    square.sprite = {};
    EXPECT_EQ(Texture::BytesOnDevice(), before);
}

}  // namespace
