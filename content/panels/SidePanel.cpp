#include "content/panels/SidePanel.h"

#include "content/economy/Ornaments.h"
#include "content/panels/Tiles.h"
#include "game/screens/panels/layout/UIAutoExpandGridLayoutGroup.h"

namespace content {

namespace {

// Canvas pixels from the panel's edge of the screen. It travels further than it is wide, to hide behind a notch too.
constexpr float TRAVEL = 440;
constexpr float FRAME_FROM = -22;
constexpr float FRAME_TO = 238;  // covers the buttons in the bottom corner
constexpr float TILES_FROM = 18;
constexpr float SCROLLBAR_X = 190;
constexpr float OPEN_BUTTON_X = 66;
constexpr float CLOSE_BUTTON_X = 280;

constexpr float TOP_MARGIN = 94;  // leaves the counters free
constexpr float BOTTOM_MARGIN = 0;
constexpr float LIST_MARGIN = 25;
constexpr float TILE_HEIGHT = 156;  // the last tile in view is cut off, which shows that there are more
constexpr float BUTTON_Y = -40;

/// Turns measures that are given for the left panel into those of either.
struct Mirror {
    float Sign() const { return side == Side::Left ? 1 : -1; }
    float Edge() const { return side == Side::Left ? 0 : 1; }

    Anchors At(float height) const { return {{Edge(), height}}; }
    Vec2 Point(float x, float y) const { return {x * Sign(), y}; }

    /// An upright strip of the parent.
    RectDef Strip(float from, float to, float top, float bottom) const {
        return {{{Edge(), 0}, {Edge(), 1}}, Point((from + to) / 2, (bottom - top) / 2), {to - from, -top - bottom}};
    }

    Side side;
};

/// The list takes the presses of the whole frame, so that none of them pans the house.
ScrollView& AddList(Object& panel, const Mirror& mirror) {
    ScrollView& list = AddScrollView(panel, "Items", mirror.Strip(FRAME_FROM, FRAME_TO, TOP_MARGIN, BOTTOM_MARGIN));
    list.GetObject().Add<UIItemList>();
    AddImage(list, "Frame", Stretch(), {"ui/panels/panel"}).GetObject().SetSiblingIndex(0);

    const float tileSize = TileDef().size;
    const float tilesFrom = TILES_FROM - FRAME_FROM;
    RectTransform::On(list.viewport->GetObject(),
                      mirror.Strip(tilesFrom, tilesFrom + tileSize, LIST_MARGIN, LIST_MARGIN + 3));

    auto& grid = list.content->GetObject().Add<UIAutoExpandGridLayoutGroup>();
    grid.SetCellSize({tileSize, TILE_HEIGHT});
    grid.SetSpacing({0, -3});
    grid.SetPadding({0, 3});
    list.content->GetObject().Add<ContentSizeFitter>();

    const float barX = SCROLLBAR_X - FRAME_FROM;
    Scrollbar& bar = AddScrollbar(
        list, "Scrollbar", mirror.Strip(barX - 8, barX + 8, 52, 44), list,
        {.track = {"ui/panels/scroll_track"}, .handle = {"ui/panels/scroll_handle"}, .handleOverhang = 10});
    bar.GetObject().Add<UIScrollBar>();
    return list;
}

}  // namespace

SidePanel FurnishSidePanel(UIPanel& panel, const SidePanelDef& def) {
    const Mirror mirror{def.side};
    Object& root = panel.GetObject();
    RectTransform::On(root, mirror.Strip(-TRAVEL, 0, 0, 0));
    panel.animationCurve = Curve{{0, 0, Ease::QuadOut}, {0.75f, 1.025f}, {1, 1}};
    panel.m_openSound = AudioClip::Load("Sounds/UI/PanelOpen");
    panel.m_closeSound = AudioClip::Load("Sounds/UI/PanelClose");
    panel.m_soundDelay = 0.05f;

    Button& open = RoundButton(*root.Parent(), def.name + "OpenButton",
                               {mirror.At(0.5f), mirror.Point(OPEN_BUTTON_X, BUTTON_Y), def.icon, def.hue});
    open.OnClick.Subscribe(&panel, &UIPanel::Show);
    root.SetAsLastSibling();

    ScrollView& list = AddList(root, mirror);
    AddPicture(root, "Leaves", {mirror.At(1), mirror.Point(FRAME_TO - 18, -TOP_MARGIN - 20), Vec2(92)},
               "ui/panels/corner_leaves")
        .GetObject()
        .SetLocalScale({-mirror.Sign(), 1, 1});

    const SpriteId arrow = def.side == Side::Left ? "ui/hud/icon_arrow_left" : "ui/hud/icon_arrow_right";
    RoundButton(root, def.name + "CloseButton",
                {mirror.At(0.5f), mirror.Point(CLOSE_BUTTON_X, BUTTON_Y), arrow, def.hue})
        .OnClick.Subscribe(&panel, &UIPanel::Hide);
    return {open, list.content->GetObject()};
}

}  // namespace content
