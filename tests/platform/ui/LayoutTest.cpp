/*
 * Checks the sizes and places that rows, columns, grids and scroll contents give their children.
 * Most cases change something, run a frame so that the layout catches up, and compare with sums of
 * sizes, spacing and padding. Rebuilds are counted too, since a layout at rest must do no work.
 */
#include "UiTest.h"
#include "platform/scene/Template.h"

namespace test {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AContentHasItsSizeWhenComponentsStartAndThenCostsNothing) {
    struct Probe : Component {
        void OnStart() override { height = GetObject().Require<ScrollView>().content->Height(); }
        float height = 0;
    };
    RunFrames();
    Ref<Probe> probe;
    Template::Build({&canvas.GetObject()}, [&](Object& root) {
        ScrollView& list =
            AddScrollView(root, "List", {.size = {100, 250}}, {.layout = {{.spacing = 10, .padding = 5}}});
        // Added before the list has any rows, so the probe reads the right height only if it
        // starts after the whole build and a layout.
        probe = list.GetObject().Add<Probe>();
        AddScrollbar(root, "Bar", {.size = {10, 250}}, list);
        for (int i = 0; i < 4; ++i) AddImage(*list.content, "Row", {.size = {100, 100}});
    });
    RunFrames();
    // Four rows of 100, three gaps of 10 and a padding of 5 at both ends: 400 + 30 + 10.
    EXPECT_EQ(probe->height, 440);

    const int rebuilds = Layout::RebuildCount();
    RunFrames(10);
    EXPECT_EQ(Layout::RebuildCount(), rebuilds);
}

TEST_F(LayoutTest, AGroupNoticesWhatHappensToItsChildren) {
    RectTransform& row = AddRow(canvas, "Row", {.size = {900, 100}}, {.alignment = Align::Left});
    Object& first = AddRect(row, "First", {.size = {100, 50}}).GetObject();
    RectTransform& watched = AddRect(row, "Watched", {.size = {20, 50}});
    const auto left = [&] {
        RunFrames();
        // The position is that of the centre, so half the width of 20 comes off to give the left
        // edge.
        return watched.AnchoredPosition().x - 10;
    };
    EXPECT_EQ(left(), 100);
    RectTransform::Of(first).SetSize(Horizontal, 150);
    EXPECT_EQ(left(), 150);
    first.SetActive(false);
    EXPECT_EQ(left(), 0);
    first.SetActive(true);
    EXPECT_EQ(left(), 150);
    first.SetAsLastSibling();
    EXPECT_EQ(left(), 0);
    first.SetSiblingIndex(0);
    EXPECT_EQ(left(), 150);
    first.DestroyNow();
    EXPECT_EQ(left(), 0);
}

TEST_F(LayoutTest, RoomIsSharedAndSqueezedWithinLimits) {
    RectTransform& row = AddRow(canvas, "Row", {.size = {500, 100}}, {.width = ChildSize::Preferred});
    RectTransform& fixed = AddRect(row, "Fixed", {});
    RectTransform& flexible = AddRect(row, "Flexible", {});
    fixed.GetObject().Add<LayoutElement>(LayoutElementDef{.min = {100, -1}});
    flexible.GetObject().Add<LayoutElement>(LayoutElementDef{.preferred = {200, -1}, .flexible = {1, -1}});
    for (const float width : {500.0f, 180.0f}) {
        row.SetSize(Horizontal, width);
        // Called on a child, yet the row around it must be laid out at once, with no frame run.
        Layout::RebuildNow(fixed);
        // At 500, Fixed keeps its 100 and Flexible takes its preferred 200 plus the spare 200. At
        // 180, Flexible has no minimum and is squeezed to 80, while Fixed holds at 100.
        EXPECT_TRUE(Near({fixed.Width(), flexible.Width()}, {100, width - 100}));
    }
}

TEST_F(LayoutTest, WrappedTextGrowsItsNestedGroupsInOnePass) {
    const LinearLayoutDef hugging{.padding = 10, .width = ChildSize::Expand, .height = ChildSize::Preferred};
    RectTransform& outer = AddColumn(canvas, "Outer", {.size = {240, 0}}, hugging);
    outer.GetObject().Add<ContentSizeFitter>();
    Label& label = AddLabel(AddColumn(outer, "Inner", {}, hugging), "Text", {}, "Fox", {.size = 32});
    RunFrames();
    EXPECT_NEAR(outer.Height(), 40 + 40, 0.01f);

    label.SetText("Elephant Elephant Elephant");
    RunFrames();
    // Two nested paddings of 10 leave 200 of the 240 for text, so each word gets a line of 40. The
    // other 40 is the padding above and below in both groups.
    EXPECT_NEAR(outer.Height(), 3 * 40 + 40, 0.01f);
}

TEST_F(LayoutTest, AGridHasAsManyColumnsAsFit) {
    ScrollView& list = AddScrollView(canvas, "List", {.size = {320, 100}}, {.grid = {{.spacing = {10, 20}}}});
    Ref<RectTransform> last;
    for (int i = 0; i < 7; ++i) last = AddRect(*list.content, "Cell");
    RunFrames();
    // Three cells of 100 and two gaps of 10 fill 320 exactly. Seven cells then need three rows,
    // 300 + 2 * 20, with the last one alone at the left of the third.
    EXPECT_EQ(list.content->Height(), 340);
    EXPECT_TRUE(Near(last->AnchoredPosition(), {50, -290}));

    list.GetRect().SetSize(Horizontal, 319);
    RunFrames();
    // One unit less leaves two columns, so four rows: 400 + 3 * 20.
    EXPECT_EQ(list.content->Height(), 460);
}

}  // namespace
}  // namespace test
