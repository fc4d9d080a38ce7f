/*
 * Checks where canvas elements lie, which one a pointer hits and what is painted. Tests build
 * small trees with the Add helpers, change a size, window, camera or mask, and read positions,
 * Canvas::Pick() or the vertices from PaintScenes(). Some changes must show at once and are read
 * without a frame between; others are given frames first.
 */
#include "UiTest.h"
#include "platform/scene/Template.h"

namespace test {
namespace {

using CanvasTest = UiTest;

TEST_F(CanvasTest, RectanglesFollowTheirParentAtOnce) {
    RectTransform& panel = AddRect(canvas, "Panel", {.size = {400, 200}});
    RectTransform& inner = AddRect(panel, "Inner", Stretch({10, 20, 30, 40}));
    RectTransform& corner = AddRect(inner, "Corner", {anchor::TOP_RIGHT, {-5, -5}, {10, 10}});

    panel.SetSize({600, 300});
    // The panel's half size is now 300 by 150. Taking off the inner margins of 30 and 20 and the
    // corner's own 5 leaves 265 and 125 from the middle, with no frame played.
    EXPECT_TRUE(Near(corner.GetObject().Position(), MIDDLE + Vec2(300 - 30 - 5, 150 - 20 - 5)));
    EXPECT_TRUE(Near(inner.OffsetMin(), {10, 40}));

    inner.SetSize(Horizontal, 100);
    EXPECT_TRUE(Near(inner.Size(), {100, 240}));

    inner.GetObject().SetParent(&canvas.GetObject(), false);
    // Only the layout values move to the new parent. Width 100 in a panel of 600 was stored as 500
    // less than the parent, so a canvas 1280 wide gives 780, and 720 less the margins 20 and 40
    // gives 660.
    EXPECT_TRUE(Near(inner.Size(), {780, 660}));
}

TEST_F(CanvasTest, APositionSetThroughTheObjectSticksAndStaysAnchored) {
    RectTransform& panel = AddRect(canvas, "Panel", {.size = {400, 200}});
    Object& ring = AddRect(panel, "Ring", {anchor::RIGHT, {}, {10, 10}}).GetObject();
    ring.SetPosition({100, 50, 0});
    // The panel's right edge moves out by 100 and takes the ring from 100 to 200. The frames after
    // it show that layout does not put back the old place.
    panel.SetSize({600, 200});
    RunFrames(2);
    EXPECT_TRUE(Near(ring.Position(), {200, 50}));
}

TEST_F(CanvasTest, TheReferenceAreaFitsEveryWindow) {
    const RectTransform& area = AddRect(canvas, "Area", {.size = CanvasDef::LANDSCAPE});
    for (const Vec2& window : {Vec2(1024, 768), Vec2(2520, 1080), Vec2(720, 1280)}) {
        Screen::Resize(int(window.x), int(window.y));
        RunFrames();
        EXPECT_TRUE(Near(canvas.GetRect().ScreenRect().max, window));
        const Vec2 margin = area.ScreenRect().min;
        // The smaller margin must be zero: the area touches the window in its tighter direction,
        // and a negative margin, meaning it sticks out, fails too.
        EXPECT_NEAR(std::min(margin.x, margin.y), 0, 0.01f);
    }
}

TEST_F(CanvasTest, BeforeACameraElementsHaveWorldPositionsFromTheMomentTheyWake) {
    struct Probe : Component {
        void OnCreate() override { woke = GetObject().Position(); }
        Vec3 woke;
    };
    Ref<Probe> probe;
    Ref<Camera> camera;
    // The canvas is built before its camera exists, yet the star's OnCreate() must already see the
    // right place, because waking waits for the whole tree.
    Template::Build({}, [&](Object& root) {
        Canvas& hud = AddCanvas(root.AddChild("Hud"), {.mode = CanvasMode::Camera, .planeDistance = 5});
        probe = AddImage(hud, "Star", {anchor::TOP_LEFT, {100, -20}, {40, 40}}).GetObject().Add<Probe>();
        camera = root.AddChild("Camera", {30, 8, -12}).Add<Camera>();
    });
    // The anchor is the top left corner of a window 720 high, so the offset (100, -20) lands at
    // (100, 700).
    EXPECT_TRUE(Near(probe->woke, camera->ScreenToWorld({100, 700}, 5), 0.001f));

    camera->GetObject().SetPosition({-4, 20, -20});
    RunFrames();
    EXPECT_TRUE(Near(camera->WorldToScreen(probe->GetObject().Position()), {100, 700}));
    EXPECT_EQ(Canvas::Pick({110, 690}), &probe->GetObject());
}

TEST_F(CanvasTest, PickingRespectsOrderGroupsAndMasks) {
    Object& floor = AddImage(canvas, "Floor", Stretch()).GetObject();
    Object& window = AddRect(canvas, "Window", {.size = {100, 100}}).GetObject();
    Object& tile = AddImage(window, "Tile", {.size = {300, 300}}).GetObject();
    window.Add<Mask>();
    EXPECT_EQ(Canvas::Pick(MIDDLE), &tile);
    // This point is inside the tile, which reaches 150 from the middle, but outside the masking
    // window, which reaches 50.
    EXPECT_EQ(Canvas::Pick(MIDDLE + 80.0f), &floor);

    // A nested canvas with its own order escapes the mask and lies above Cover, although Cover is
    // added later. The group on the window still reaches into it, as the next check shows.
    Canvas& nested = AddCanvas(tile, {.order = 1});
    AddImage(canvas, "Cover", Stretch());
    EXPECT_EQ(Canvas::Pick(MIDDLE + 80.0f), &tile);

    window.Add<CanvasGroup>().blocksPointer = false;
    EXPECT_EQ(Canvas::Pick(MIDDLE)->Name(), "Cover");
    window.Require<CanvasGroup>().blocksPointer = true;
    nested.GetObject().SetLocalScale({});
    EXPECT_EQ(Canvas::Pick(MIDDLE)->Name(), "Cover");
}

TEST_F(CanvasTest, FillsCoverTheirShare) {
    Image& image = AddImage(canvas, "Image", {.size = {200, 30}});
    const auto coveredShare = [] {
        const std::vector<DrawList::Vertex> vertices = PaintScenes().vertices;
        float area = 0;
        for (std::size_t i = 0; i < vertices.size(); i += 3) {
            // Clip space runs from -1 to 1, so multiplying by half the window's size gives pixels.
            // Half the cross product of two edges is then the triangle's area.
            const Vec2 a = Vec2(vertices[i + 1].clipPosition - vertices[i].clipPosition) * MIDDLE;
            const Vec2 b = Vec2(vertices[i + 2].clipPosition - vertices[i].clipPosition) * MIDDLE;
            area += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        return area / (200 * 30);
    };
    for (const SpriteId& sprite : {SpriteId(), SpriteId("ui/hud/bar_fill")}) {
        for (const FillMethod fill : {FillMethod::FromLeft, FillMethod::FromTop, FillMethod::Clockwise}) {
            // Amounts beyond either end must act like 0 and 1, so -1 paints nothing and 2 paints
            // the whole image.
            for (const float amount : {-1.0f, 0.25f, 0.875f, 2.0f}) {
                image.sprite = sprite;
                image.fill = fill;
                image.fillAmount = amount;
                EXPECT_NEAR(coveredShare(), Clamp01(amount), 0.001f) << int(fill) << ' ' << amount;
            }
        }
    }
}

TEST_F(CanvasTest, WhatAMaskHidesIsNotDrawn) {
    ScrollView& list = AddScrollView(canvas, "List", {.size = {100, 250}}, {.layout = LinearLayoutDef{}});
    for (int i = 0; i < 50; ++i) AddImage(*list.content, "Row", {.size = {100, 100}});
    RunFrames();
    // A view 250 high shows two and a half rows of 100, so three of the fifty are drawn, with six
    // vertices each.
    EXPECT_EQ(PaintScenes().vertices.size(), 3 * 6u);
}

}  // namespace
}  // namespace test
