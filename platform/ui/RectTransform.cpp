/*
 * Works out a rectangle from its anchors on the parent's and writes the result to the object's
 * local position. Setters follow one order: `Sync` takes in moves and changes of parent made
 * through the object, the field changes, and `Drive` places the object and passes a changed
 * rectangle down to the children. `Drive` remembers the position it wrote, and `Sync` detects
 * outside moves by comparing with it. Reading a position or size syncs too, so it can move an
 * object that has a new parent.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/layout/Layout.h"

namespace engine {

namespace {

template <class Project>
Rect BoundsOf(const std::array<Vec3, 4>& corners, Project project) {
    // Starts inside out, so that the first corner sets all four sides.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec3& corner : corners) {
        const Vec2 point = project(corner);
        bounds = bounds.Joined({point, point});
    }
    return bounds;
}

}  // namespace

// A left margin of 52 alone gives the position 26 and the size -52: in a parent 200 wide, the
// element is 148 wide and its middle lies 26 to the right.
RectDef Stretch(Insets margins) {
    return {anchor::STRETCH,
            Vec2(margins.left - margins.right, margins.bottom - margins.top) / 2.0f,
            {-margins.Along(Horizontal), -margins.Along(Vertical)}};
}

RectTransform& RectTransform::On(Object& object, const RectDef& def) {
    RectTransform* rect = object.Get<RectTransform>();
    if (!rect) rect = &object.Add<RectTransform>();
    // Also fetches the parent's rectangle for a component just added; the anchors would otherwise
    // span an empty one.
    rect->Sync();
    rect->m_anchorMin = def.anchors.min;
    rect->m_anchorMax = def.anchors.max;
    rect->m_pivot = def.pivot.value_or(def.anchors.pivot);
    rect->m_anchoredPosition = def.position;
    rect->m_sizeDelta = def.size;
    rect->Drive();
    return *rect;
}

RectTransform& RectTransform::Of(Object& object) {
    RectTransform* rect = object.Get<RectTransform>();
    return rect ? *rect : On(object, Stretch());
}

Vec2 RectTransform::AnchoredPosition() const {
    Sync();
    return m_anchoredPosition;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Sync();
    m_anchorMin = min;
    m_anchorMax = max;
    Drive();
}

void RectTransform::SetPivot(Vec2 pivot) {
    // `AnchoredPosition` syncs, so a pending move is still reckoned with the old pivot.
    On(GetObject(), {{m_anchorMin, m_anchorMax, pivot}, AnchoredPosition(), m_sizeDelta});
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    Sync();
    m_sizeDelta = sizeDelta;
    Drive();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Sync();
    m_anchoredPosition = position;
    Drive();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    Sync();
    m_sizeDelta = max - min;
    m_anchoredPosition = min + m_sizeDelta * m_pivot;
    Drive();
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size * m_pivot, size * (1.0f - m_pivot)};
}

Vec2 RectTransform::Size() const {
    Sync();
    return m_size;
}

void RectTransform::SetSize(Axis axis, float size) {
    Sync();
    m_sizeDelta[axis] = size - AnchorSpan().Size()[axis];
    Drive();
}

void RectTransform::SetSize(Vec2 size) {
    Sync();
    // The argument needs the current parent's span, and it is computed before `SetSizeDelta` does
    // its own sync.
    SetSizeDelta(size - AnchorSpan().Size());
}

void RectTransform::SetInsetAndSize(Axis axis, float inset, float size) {
    Sync();
    m_anchorMin[axis] = m_anchorMax[axis] = axis == Horizontal ? 0 : 1;
    m_sizeDelta[axis] = size;
    // Both cases find the lower or left edge, then add the pivot's share. With y up, a top inset
    // of 10, a size of 40 and a pivot of 0.5 give -50 + 20 = -30.
    m_anchoredPosition[axis] = (axis == Horizontal ? inset : -inset - size) + size * m_pivot[axis];
    Drive();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [&](float x, float y) { return GetObject().ToWorld(Vec3(rect.At({x, y}), 0)); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Rect RectTransform::BoundsIn(const Object& space) const {
    const Rect rect = LocalRect();
    if (GetObject().Parent() == &space && GetObject().LocalRotation() == Vec3()) {
        // Without the detour through the world it is exact, and holds while an ancestor is scaled to nothing.
        const Vec2 scale = GetObject().LocalScale();
        // `LocalRect` has synced, so the driven position is current. A negative scale swaps the
        // corners, hence the min and max below.
        const Vec2 a = m_drivenPosition + rect.min * scale;
        const Vec2 b = m_drivenPosition + rect.max * scale;
        return {glm::min(a, b), glm::max(a, b)};
    }
    return BoundsOf(WorldCorners(), [&](Vec3 corner) { return Vec2(space.ToLocal(corner)); });
}

Rect RectTransform::ScreenRect() const {
    const Canvas* canvas = GetObject().InParents<Canvas>();
    return BoundsOf(WorldCorners(), [&](Vec3 corner) { return canvas ? canvas->WorldToScreen(corner) : Vec2(corner); });
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    Sync();
    const Canvas* canvas = GetObject().InParents<Canvas>();
    return GetObject().ToLocal(canvas ? canvas->ScreenToWorld(screenPoint) : Vec3(screenPoint, 0));
}

RectTransform* RectTransform::ParentRect() const {
    const Object* parent = GetObject().Parent();
    return parent ? parent->Get<RectTransform>() : nullptr;
}

void RectTransform::OnEnable() {
    Layout::MarkForRebuild(*this);
}

void RectTransform::OnStart() {
    Layout::Flush();
}

void RectTransform::Sync() const {
    const Vec2 position = GetObject().LocalPosition();
    const bool moved = position != m_drivenPosition;
    const bool adopted = GetObject().Parent() != m_parent;
    if (!moved && !adopted) return;

    // Only the bookkeeping changes: to the caller, this has been the state since the object was moved.
    auto& self = const_cast<RectTransform&>(*this);
    self.m_drivenPosition = position;
    if (adopted) {
        const RectTransform* parent = ParentRect();
        // Set before the parent's rectangle is read: that may drive the parent, which comes back
        // to this child and must find it adopted.
        self.m_parent = GetObject().Parent();
        self.m_parentRect = parent ? parent->LocalRect() : Rect{};
    }
    // After a move the object already stands where it should, so only the anchored position is
    // recalculated. With a new parent alone, the anchored position is kept and the object is
    // moved.
    if (moved) self.m_anchoredPosition = position - AnchorSpan().At(m_pivot);
    if (adopted) self.Drive();
}

void RectTransform::Drive() {
    Object& object = GetObject();
    const Rect span = AnchorSpan();
    m_drivenPosition = span.At(m_pivot) + m_anchoredPosition;
    object.SetLocalPosition(Vec3(m_drivenPosition, object.LocalPosition().z));

    const Vec2 size = span.Size() + m_sizeDelta;
    const bool resized = size != m_size;
    m_size = size;

    const Rect rect = LocalRect();
    for (const Object* child : object.Children()) {
        RectTransform* below = child->Get<RectTransform>();
        // The rectangle is relative to the pivot, so a mere move leaves it equal and the descent
        // stops here.
        if (!below || below->m_parentRect == rect) continue;
        // Comes before the new rectangle is stored, so that a move of the child is measured
        // against the old one.
        below->Sync();
        below->m_parentRect = rect;
        below->Drive();
    }
    if (resized) Layout::MarkForRebuild(*this);
}

Rect RectTransform::AnchorSpan() const {
    // In the parent's local space, like the object's position. Anchors that meet span nothing,
    // which makes the size delta the whole size.
    return {m_parentRect.At(m_anchorMin), m_parentRect.At(m_anchorMax)};
}

}  // namespace engine
