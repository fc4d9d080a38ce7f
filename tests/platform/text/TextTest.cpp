/*
 * Checks how marked-up text is parsed, broken into lines, fitted, hit by a pointer and drawn.
 * Drawing goes through Draw(), which plays a frame and then counts glyphs by their vertices, so
 * tests can see what was cut or skipped. The atlas tests read GlyphAtlas counters to see how often
 * glyphs are rasterised and how many pages are held.
 */
#include <glm/ext/matrix_transform.hpp>

#include "platform/render/text/GlyphAtlas.h"
#include "platform/render/text/TextBlock.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

constexpr std::size_t VERTICES_PER_GLYPH = 6;

class TextTest : public test::EngineTest {
protected:
    /// In a frame of its own; gives the number of glyphs drawn.
    std::size_t Draw(TextBlock& block, const Rect& box, float scale = 1) {
        // Each call gets a new frame, which lets ScalingRasterisesRarelyAndEndsCrisp draw a
        // changing scale, then a steady one.
        RunFrames();
        DrawList list;
        Painter painter(list);
        painter.SetView(Painter::OverlayView());
        block.Draw(painter, glm::scale(Mat4(1), Vec3(scale)), box, WHITE);
        return list.vertices.size() / VERTICES_PER_GLYPH;
    }
};

TEST_F(TextTest, OnlyKnownTagsAreTakenOut) {
    // Tags may cross or close something never opened. A tag with an unknown name or an unusable
    // value stays as text, case does not matter, and each broken byte becomes one replacement
    // character.
    const std::pair<const char*, const char*> cases[]{
        {"<b>a<i>b</b>c</i></u>", "abc"},
        {"a < b, List<int> <b", "a < b, List<int> <b"},
        {"<color=#12>x<size=0><size=nan><>", "<color=#12>x<size=0><size=nan><>"},
        {"<<COLOR=red>x</color>>", "<x>"},
        {"a\xff\xc3", "a\uFFFD\uFFFD"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(RichText::Parse(text, 20).plain, plain);

    const RichText nested = RichText::Parse("<color=#00ff0080>a<color=red><size=30>b</size></color>c", 20);
    // The spans are a, b and c. Size 30 over the base of 20 gives 1.5, and closing red brings back
    // the outer green with its alpha of 0x80.
    ASSERT_EQ(nested.spans.size(), 3u);
    EXPECT_EQ(nested.spans[1].scale, 1.5f);
    EXPECT_EQ(nested.spans[2].color, Rgb(0x00ff00, 128.0f / 255));
}

TEST_F(TextTest, LinesBreakWhereTheyMay) {
    const std::pair<const char*, int> cases[]{
        {"", 1},         {"mmm", 1},        {"mmm      ", 1}, {"mmm mmm", 2}, {"m\u00a0mm m", 2}, {"m mm\u00a0m m", 3},
        {"mmmmmmmm", 3}, {"m\r\n\nm\n", 4}, {"жж жж", 2},
    };
    // This width holds three letters and a space. So eight letters break into 3, 3 and 2, trailing
    // spaces start no line, and words joined by a no-break space move down together.
    const float width = TextBlock("mm m", {}).PreferredWidth();
    const float line = TextBlock("m", {}).PreferredHeight(0);
    for (const auto& [text, lines] : cases) {
        EXPECT_NEAR(TextBlock(text, {}).PreferredHeight(width), line * float(lines), 0.01f) << text;
    }
}

TEST_F(TextTest, WhatDoesNotFitShrinksOrIsCut) {
    const Rect box{{}, {200, 50}};
    TextBlock shrunk("Extraordinarily long", {.size = 60, .minSize = 10});
    EXPECT_LE(shrunk.Bounds(box).Height(), 50.1f);
    EXPECT_GT(shrunk.Bounds(box).Width(), 190);
    EXPECT_LE(shrunk.Bounds(box).Width(), 200.2f);

    TextBlock cut("mmm mmm mmm mmm", {.size = 30, .ellipsis = true});
    // One line fits the height: six letters and the ellipsis. Spaces draw no glyph.
    EXPECT_EQ(Draw(cut, box), 6u + 1);
}

TEST_F(TextTest, ALinkIsFoundOnEachOfItsLinesAndNowhereElse) {
    TextBlock block("See <link=\"terms\">our terms</link>", {.size = 32, .align = Align::TopLeft});
    const Rect box{{0, -200}, {130, 0}};
    // The link wraps, with "our" ending the first line and "terms" on the second. The misses below
    // lie on "See", right of "terms" and under the text.
    EXPECT_EQ(block.LinkAt(box, {90, -20}), "terms");
    EXPECT_EQ(block.LinkAt(box, {10, -60}), "terms");
    for (const Vec2& point : {Vec2(10, -20), Vec2(125, -60), Vec2(10, -150)}) EXPECT_FALSE(block.LinkAt(box, point));
}

TEST_F(TextTest, ALongTextDrawsOnlyTheLinesInView) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "x\n";
    TextBlock block(text, {.size = 32});
    const std::size_t drawn = Draw(block, Rect::Around({640, 360}, {}));
    // Each line has one glyph, so glyphs count lines: 18 of height 40 fill a view of 720, plus a
    // few at the edges.
    EXPECT_GE(drawn, 720u / 40);
    EXPECT_LE(drawn, 720u / 40 + 3);
}

TEST_F(TextTest, ScalingRasterisesRarelyAndEndsCrisp) {
    TextBlock block("m", {});
    const Rect box{{}, {100, 100}};
    for (float scale = 1; scale < 1.9f; scale += 0.01f) Draw(block, box, scale);
    const int during = GlyphAtlas::RasterisedCount();
    EXPECT_LE(during, 3);
    for (int i = 0; i < 5; ++i) Draw(block, box, 1.9f);
    // While the scale changes, old glyphs are stretched; once it rests, exactly one more is made
    // at the final size.
    EXPECT_EQ(GlyphAtlas::RasterisedCount(), during + 1);
}

TEST_F(TextTest, TheAtlasStaysBoundedAndLosesNoGlyph) {
    for (float size = 100; size < 190; size += 2) {
        TextBlock block("ABCDEFGH", {.size = size});
        EXPECT_EQ(Draw(block, Rect::Around({640, 360}, {})), 8u);
    }
    // The loop asks for 45 sizes of 8 letters, 360 glyphs in all. Ending exactly at the limit
    // shows that it was reached while every draw still got its 8.
    EXPECT_EQ(GlyphAtlas::PageCount(), GlyphAtlas::MAX_PAGES);
}

}  // namespace
}  // namespace engine
