/*
 * Puts interface elements together from objects and components. Apart from `AddCanvas`, which
 * turns a given object into a canvas, the functions go through `AddRect`, which creates the child,
 * sets its layer and gives it a rectangle; the richer ones then add their components to that
 * object or build on a simpler function. The references they return belong to components held by
 * the objects. Parents have to be built first, since an image may read its size from a rectangle
 * that stretches with its parent.
 */
#include "platform/ui/Elements.h"

namespace engine {

namespace {

constexpr float SCROLLBAR_TOUCH_MARGIN = 10;

}  // namespace

Canvas& AddCanvas(UiNode node, const CanvasDef& def) {
    node.object.layer = UI_OBJECT_LAYER;
    RectTransform::Of(node.object);
    Canvas& canvas = node.object.Add<Canvas>(def);
    // Fitted at once, so that children added next find the real size.
    canvas.Fit();
    return canvas;
}

RectTransform& AddRect(UiNode parent, std::string name, const RectDef& rect) {
    Object& object = parent.object.AddChild(std::move(name));
    object.layer = UI_OBJECT_LAYER;
    return RectTransform::On(object, rect);
}

Graphic& AddTouchArea(UiNode parent, std::string name, const RectDef& rect) {
    return AddRect(parent, std::move(name), rect).GetObject().Add<Graphic>();
}

Image& AddImage(UiNode parent, std::string name, const RectDef& rect, const ImageDef& def) {
    Image& image = AddRect(parent, std::move(name), rect).GetObject().Add<Image>(def);
    // Reads the definition and not the rectangle, so setting the width in the first round does not
    // change the answer for the height in the second.
    const auto isOpen = [&](Axis axis) {
        return rect.size[axis] == 0 && rect.anchors.min[axis] == rect.anchors.max[axis];
    };
    for (const Axis axis : {Horizontal, Vertical}) {
        if (!isOpen(axis) || !def.sprite.Get()) continue;
        const Axis other = Axis(1 - axis);
        const bool keepsShape = !isOpen(other) && !image.IsSliced();
        // If just one side is open, it follows the other in the sprite's proportions: a sprite of
        // 200 x 100 at a height of 50 gets the scale 0.5 and a width of 100. A sliced image, or
        // one with both sides open, takes the natural size as it is.
        const float scale = keepsShape ? image.GetRect().Size()[other] / image.NaturalSize()[other] : 1;
        image.GetRect().SetSize(axis, image.NaturalSize()[axis] * scale);
    }
    return image;
}

Label& AddLabel(UiNode parent, std::string name, const RectDef& rect, std::string text, const TextStyle& style) {
    return AddRect(parent, std::move(name), rect).GetObject().Add<Label>(std::move(text), style);
}

Button& AddButton(UiNode parent, std::string name, const RectDef& rect, const ImageDef& image) {
    // The button shares the image's object, which is how the canvas walk finds both and tints the
    // image while the button is pressed.
    return AddImage(parent, std::move(name), rect, image).GetObject().Add<Button>();
}

RectTransform& AddRow(UiNode parent, std::string name, const RectDef& rect, const LinearLayoutDef& layout) {
    RectTransform& row = AddRect(parent, std::move(name), rect);
    row.GetObject().Add<HorizontalLayoutGroup>(layout);
    return row;
}

RectTransform& AddColumn(UiNode parent, std::string name, const RectDef& rect, const LinearLayoutDef& layout) {
    RectTransform& column = AddRect(parent, std::move(name), rect);
    column.GetObject().Add<VerticalLayoutGroup>(layout);
    return column;
}

ScrollView& AddScrollView(UiNode parent, std::string name, const RectDef& rect, const ScrollViewDef& def) {
    // The touch area lies behind the items and catches touches that fall between them.
    ScrollView& view = AddTouchArea(parent, std::move(name), rect).GetObject().Add<ScrollView>();
    view.horizontal = def.horizontal;
    view.vertical = def.vertical;
    view.viewport = AddRect(view, "Viewport");
    view.viewport->GetObject().Add<Mask>();

    // Stretches across the scrolling direction and stays fixed along it. Scrolling only vertically
    // gives anchors from (0, 1) to (1, 1), the whole top edge; only sideways, from (0, 0) to (0,
    // 1), the left edge; both ways, the top left corner alone.
    const Anchors hung{{0, def.vertical ? 1 : 0}, {def.horizontal ? 0 : 1, 1}, {0, 1}};
    view.content = AddRect(*view.viewport, "Content", {hung});
    Object& content = view.content->GetObject();
    // A grid takes precedence if a layout is set as well.
    if (def.grid) {
        content.Add<GridLayoutGroup>(*def.grid);
    } else if (def.layout && def.vertical) {
        content.Add<VerticalLayoutGroup>(*def.layout);
    } else if (def.layout) {
        content.Add<HorizontalLayoutGroup>(*def.layout);
    } else {
        // Nothing arranges or measures the content here, so its size along the scrolling direction
        // is left to the caller.
        return view;
    }
    // Fits only the directions that scroll, as the anchors already settle the other: vertical
    // alone gives `Height`, sideways alone `Width`.
    content.Add<ContentSizeFitter>(!def.horizontal ? FitAxes::Height : def.vertical ? FitAxes::Both : FitAxes::Width);
    return view;
}

Scrollbar& AddScrollbar(UiNode parent, std::string name, const RectDef& rect, ScrollView& view,
                        const ScrollbarDef& def) {
    Image& track = AddImage(parent, std::move(name), rect, def.track);
    // A track 6 wide thus takes touches over a width of 26.
    track.raycastMargin = SCROLLBAR_TOUCH_MARGIN;
    Scrollbar& bar = track.GetObject().Add<Scrollbar>();
    bar.axis = def.axis;
    // A negative inset reaches beyond the track: an overhang of 4 puts 2 on each side.
    bar.handle = AddImage(bar, "Handle", Stretch(-def.handleOverhang / 2), def.handle).GetRect();
    view.AttachScrollbar(bar);
    return bar;
}

}  // namespace engine
