/// The rectangle of an element on a canvas, tied to its parent's by anchors. Canvas pixels, y up.
#pragma once

#include <array>
#include <optional>

#include "platform/render/Anchored.h"
#include "platform/scene/Object.h"

namespace engine {

/// Also the index of that coordinate in a `Vec2`.
enum Axis : int { Horizontal, Vertical };

/// Fractions of the parent's rectangle that an element hangs on, and the pivot that usually goes with them.
struct Anchors {
    Vec2 min{0.5f, 0.5f};
    Vec2 max = min;
    Vec2 pivot{0.5f, 0.5f};
};

namespace anchor {

// Points. The element is placed by its middle.
constexpr Anchors TOP_LEFT{{0, 1}}, TOP{{0.5f, 1}}, TOP_RIGHT{{1, 1}};
constexpr Anchors LEFT{{0, 0.5f}}, CENTER{}, RIGHT{{1, 0.5f}};
constexpr Anchors BOTTOM_LEFT{{0, 0}}, BOTTOM{{0.5f, 0}}, BOTTOM_RIGHT{{1, 0}};

// Edges. The element stretches along the edge and is placed by its own side of that name.
constexpr Anchors TOP_EDGE{{0, 1}, {1, 1}, {0.5f, 1}}, BOTTOM_EDGE{{0, 0}, {1, 0}, {0.5f, 0}};
constexpr Anchors LEFT_EDGE{{0, 0}, {0, 1}, {0, 0.5f}}, RIGHT_EDGE{{1, 0}, {1, 1}, {1, 0.5f}};

constexpr Anchors STRETCH{{0, 0}, {1, 1}};

}  // namespace anchor

/// Margins: `Insets(8)`, `Insets(horizontal, vertical)` or `Insets(left, top, right, bottom)`.
struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    float Along(Axis axis) const { return axis == Horizontal ? left + right : top + bottom; }

    float left, top, right, bottom;
};

/// `{anchor::TOP_RIGHT, {-70, -70}, {110, 110}}` or `{.size = {400, 60}}`.
struct RectDef {
    Anchors anchors;
    Vec2 position{};  // of the pivot, from the anchors
    Vec2 size{};      // along an axis that stretches, what is added to the anchors' span
    std::optional<Vec2> pivot;
};

/// All of the parent but for the margins.
RectDef Stretch(Insets margins = {});

/// Drives its object's local x and y; moving the object from code moves the anchored position with it.
class RectTransform final : public Component, public Anchored {
public:
    /// Gives the object a rectangle, or changes the one it has.
    static RectTransform& On(Object& object, const RectDef& def);

    /// The object's rectangle; one that fills the parent is added if it has none.
    static RectTransform& Of(Object& object);

    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    Vec2 Pivot() const { return m_pivot; }
    Vec2 SizeDelta() const { return m_sizeDelta; }
    Vec2 AnchoredPosition() const override;

    /// These keep the anchored position and the size delta, so the rectangle moves.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 sizeDelta);
    void SetAnchoredPosition(Vec2 position) override;

    /// The lower left and upper right corners, each from its anchor.
    Vec2 OffsetMin() const { return AnchoredPosition() - m_sizeDelta * m_pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Around the pivot.
    Rect LocalRect() const;
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }

    /// The true size, with the anchors as they are.
    void SetSize(Axis axis, float size);
    void SetSize(Vec2 size);

    /// For layouts: hangs it on the parent's left or top edge, `inset` away from it.
    void SetInsetAndSize(Axis axis, float inset, float size);

    /// Bottom left, top left, top right, bottom right. On an overlay canvas, the world is the screen.
    std::array<Vec3, 4> WorldCorners() const;

    /// What it covers of another object's space.
    Rect BoundsIn(const Object& space) const;

    /// What it covers of the screen.
    Rect ScreenRect() const;

    /// Where a point of the screen lies around the pivot; not finite while the rectangle is scaled to nothing.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const { return LocalRect().Contains(ScreenToLocal(screenPoint)); }

    /// Null when the parent object has no rectangle.
    RectTransform* ParentRect() const;

private:
    friend class Layout;

    void OnEnable() override;
    void OnStart() override;

    /// Catches up with a move or a change of parent that was made through the object.
    void Sync() const;
    void Drive();
    Rect AnchorSpan() const;

    Vec2 m_anchorMin{0.5f};
    Vec2 m_anchorMax{0.5f};
    Vec2 m_pivot{0.5f};
    Vec2 m_anchoredPosition{};
    Vec2 m_sizeDelta{};

    Ref<Object> m_parent;
    Rect m_parentRect{};
    Vec2 m_size{};
    Vec2 m_drivenPosition{};
    bool m_awaitsLayout = false;
};

}  // namespace engine
