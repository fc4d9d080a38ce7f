/// Builds screens. Each function adds one named element below a parent and hands back its main component:
///
///     Canvas& hud = AddCanvas(scene.Add("Hud"), {.mode = CanvasMode::Camera});
///     Image& panel = AddImage(hud, "Panel", {anchor::LEFT, {100, 0}, {250, 630}}, {"ui/panels/panel"});
///     AddLabel(panel, "Title", {anchor::TOP_EDGE, {0, -20}, {-40, 50}}, "Toys", {.size = 36, .minSize = 20});
///     ScrollView& list = AddScrollView(panel, "Items", Stretch({26, 80, 26, 26}), {.layout = {{.spacing = 8}}});
///     AddButton(*list.content, "Sofa", {.size = {146, 146}}, {"ui/panels/tile"}).OnClick.Subscribe(...);
#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LinearLayoutGroup.h"

namespace engine {

/// An object, or any of its components in its stead.
struct UiNode {
    UiNode(Object& itself) : object(itself) {}
    UiNode(const Component& component) : object(component.GetObject()) {}

    Object& object;
};

/// Makes `object` itself a canvas. Call it before giving the object children or other components.
Canvas& AddCanvas(UiNode object, const CanvasDef& def = {});

/// An empty rectangle, to hold others.
RectTransform& AddRect(UiNode parent, std::string name, const RectDef& rect = Stretch());

/// An unseen area that takes touches.
Graphic& AddTouchArea(UiNode parent, std::string name, const RectDef& rect = Stretch());

/// A width or height that is left at 0, and does not stretch, follows from the sprite.
Image& AddImage(UiNode parent, std::string name, const RectDef& rect, const ImageDef& image = {});

/// Without a width, the text stands on one line, aligned on its position.
Label& AddLabel(UiNode parent, std::string name, const RectDef& rect, std::string text, const TextStyle& style = {});

/// An image that can be tapped. Its icon or label are children.
Button& AddButton(UiNode parent, std::string name, const RectDef& rect, const ImageDef& image = {});

/// Rectangles that arrange their children.
RectTransform& AddRow(UiNode parent, std::string name, const RectDef& rect, const LinearLayoutDef& layout = {});
RectTransform& AddColumn(UiNode parent, std::string name, const RectDef& rect, const LinearLayoutDef& layout = {});

struct ScrollViewDef {
    bool horizontal = false;
    bool vertical = !horizontal;

    /// If set, the content is a column, or a row if it scrolls only sideways, and grows with its children.
    std::optional<LinearLayoutDef> layout;

    /// The same as a grid.
    std::optional<GridLayoutDef> grid;
};

/// With the children "Viewport" and "Viewport/Content". The content hangs from the top left, and is as broad as the
/// viewport across the way it scrolls.
ScrollView& AddScrollView(UiNode parent, std::string name, const RectDef& rect, const ScrollViewDef& def = {});

struct ScrollbarDef {
    Axis axis = Vertical;
    ImageDef track{.color = Rgb(0x000000, 0.1f)};
    ImageDef handle{.color = Rgb(0x000000, 0.35f)};
    float handleOverhang = 0;  // how much broader than the track the handle is
};

/// With the child "Handle".
Scrollbar& AddScrollbar(UiNode parent, std::string name, const RectDef& rect, ScrollView& view,
                        const ScrollbarDef& def = {});

}  // namespace engine
