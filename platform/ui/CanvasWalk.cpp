/*
 * Draws the objects of one canvas and finds the one under a point, by two recursive walks that
 * mirror each other. `Draw` handles an object before its children, in order; `Pick` asks the
 * children first, last to first, so what was drawn on top is hit first. At each object, both work
 * from an `Element`, which gathers the components that matter in one pass. Groups above the canvas
 * are folded in at the start, and a child that is itself a canvas ends the walk there.
 */
#include "platform/ui/CanvasWalk.h"

#include <ranges>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/controls/Control.h"

namespace engine {

namespace {

/// What an object has that matters to a canvas.
struct Element {
    explicit Element(const Object& object) {
        for (const auto& owned : object.Components()) {
            Component* component = owned.get();
            // The rectangle and the canvas count even when disabled, so a disabled canvas still
            // keeps its children out of the walk of the canvas above. The other kinds are taken
            // only while enabled.
            if (Take(component, rect) || Take(component, canvas) || !component->IsEnabled()) continue;
            Take(component, graphic) || Take(component, group) || Take(component, mask) || Take(component, control);
        }
        // Reading it brings the object's place up to date after a change of parent.
        if (rect) area = rect->LocalRect();
    }

    template <class T>
    static bool Take(Component* component, T*& slot) {
        // The first component of a kind keeps the slot; a later one is passed over.
        return !slot && (slot = dynamic_cast<T*>(component));
    }

    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    Control* control = nullptr;
    Rect area{};
};

void Draw(const Object& object, const Element& element, Painter& painter, float alpha) {
    if (element.group) alpha *= element.group->alpha;
    if (element.control && !element.control->interactable) alpha *= Control::DISABLED_ALPHA;
    const Vec2 scale = object.LocalScale();
    // Leaves out the children too, as they inherit the alpha and the flat scale. `Pick` does not
    // look at alpha: a group faded to 0 still takes touches while `blocksPointer` is set.
    if (alpha <= 0 || scale.x * scale.y == 0) return;

    const Mat4& toWorld = object.LocalToWorld();
    const Mask* mask = element.mask;
    if (Graphic* graphic = element.graphic; graphic && (!mask || mask->showsGraphic)) {
        // The tint of a pressed control colours just the graphic on its own object, while the
        // alpha carries on to the children: 0.5 within 0.5 leaves 0.25.
        const Color shade = element.control && element.control->IsPressed() ? element.control->pressedTint : WHITE;
        graphic->Draw(painter, toWorld, element.area, graphic->color * WithAlpha(shade, shade.a * alpha));
    }

    const auto drawChildren = [&] {
        for (const Object* child : object.Children()) {
            if (!child->IsActiveSelf()) continue;
            if (const Element below(*child); !below.canvas) Draw(*child, below, painter, alpha);
        }
    };
    if (!mask) return drawChildren();
    // Clipping to the bounds on screen is enough for a rectangle, or where there is no graphic to
    // give a shape. Otherwise the graphic is drawn once more as the stencil, in white so that its
    // colour and the fading stay out of it.
    painter.Clipped(painter.ScreenBounds(toWorld, element.area), [&] {
        if (mask->shape == MaskShape::Rectangle || !element.graphic) return drawChildren();
        painter.Masked([&] { element.graphic->Draw(painter, toWorld, element.area, WHITE); }, drawChildren);
    });
}

Object* Pick(Object& object, const Element& element, Vec3 point) {
    // Closes the whole branch, whatever the groups further down say.
    if (element.group && !element.group->blocksPointer) return nullptr;
    const auto within = [&](float margin) {
        return Rect{element.area.min - margin, element.area.max + margin}.Contains(object.ToLocal(point));
    };
    // Children that reach outside a mask cannot be hit there. The test uses the rectangle even if
    // the mask takes its shape from a graphic.
    if (element.mask && !within(0)) return nullptr;

    for (Object* child : object.Children() | std::views::reverse) {
        if (!child->IsActiveSelf()) continue;
        const Element below(*child);
        if (Object* hit = below.canvas ? nullptr : Pick(*child, below, point)) return hit;
    }
    const Graphic* graphic = element.graphic;
    // The margin widens the target on all sides: with 10, a width from 0 to 20 takes touches from
    // -10 to 30.
    return graphic && graphic->raycastTarget && within(graphic->raycastMargin) ? &object : nullptr;
}

}  // namespace

void DrawCanvas(Object& canvas, Painter& painter) {
    // Starts at the parent because the walk applies the canvas's own group itself; starting at the
    // canvas would count it twice.
    Draw(canvas, Element(canvas), painter, CanvasGroup::Above(canvas.Parent()).alpha);
}

Object* PickOnCanvas(Object& canvas, Vec3 worldPoint) {
    return CanvasGroup::Above(canvas.Parent()).blocksPointer ? Pick(canvas, Element(canvas), worldPoint) : nullptr;
}

}  // namespace engine
