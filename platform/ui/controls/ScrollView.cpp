/*
 * The anchored position of the content is the scroll state: drag, wheel, bars and glide all write
 * it, and Range tells where its ends are. A drag either grips the content or is handed to an outer
 * view until it ends. The late frame measures the speed while a finger holds the content, and
 * otherwise lets it glide or spring back. After that it brings the bars up to date and reports the
 * position if it changed. Pending layout is flushed before positions are worked out there, since
 * Range depends on current sizes.
 */
#include "platform/ui/controls/ScrollView.h"

#include <utility>

#include "platform/base/Time.h"
#include "platform/ui/layout/Layout.h"

namespace engine {

namespace {

constexpr float FRICTION = 2.5f;          // the rate at which a glide dies away, a second
constexpr float SPRING = 16;              // the rate at which it comes back from beyond an end
constexpr float VELOCITY_SMOOTHING = 20;  // the rate at which the measured speed follows the finger
constexpr float REST_SPEED = 4;           // pixels a second
constexpr float REST_DISTANCE = 0.1f;     // pixels
constexpr float STRETCHINESS = 0.55f;
constexpr float WHEEL_GAIN = 2;

constexpr std::array AXES{Horizontal, Vertical};

/// How far the content follows a finger that is `excess` beyond an end; never as far as `limit`.
float Stretched(float excess, float limit) {
    // In a viewport of 400, a finger 400 beyond the end gives a pull of 220 and moves the content
    // by about 142. The test for zero also avoids 0 / 0 when the limit is 0.
    const float pull = std::abs(excess) * STRETCHINESS;
    return pull > 0 ? std::copysign(limit * pull / (pull + limit), excess) : 0;
}

}  // namespace

float ScrollView::NormalizedPosition(Axis axis) const {
    const Rect range = Range();
    const float travel = range.Size()[axis];
    return travel > 0 ? (range.max - content->AnchoredPosition())[axis] / travel : 0;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    Layout::Flush();
    const Rect range = Range();
    Vec2 target = content->AnchoredPosition();
    // The greatest anchored position shows the left or bottom end, so the range runs from max to
    // min as the position goes from 0 to 1.
    target[axis] = Lerp(range.max[axis], range.min[axis], position);
    content->SetAnchoredPosition(target);
    velocity[axis] = 0;
}

void ScrollView::BringIntoView(const RectTransform& target) {
    Layout::Flush();
    const Rect view = viewport->LocalRect();
    const Rect bounds = target.BoundsIn(viewport->GetObject());
    const Vec2 least = view.min - bounds.min;
    const Vec2 most = view.max - bounds.max;
    // Each axis takes the shift nearest to 0 between the two bounds. With a view of 0 to 100 and a
    // target of 120 to 150, they are -120 and -50, and it moves by -50. For a target that is too
    // large the bounds cross; the order of min and max then picks the left edge on x and the top
    // edge on y.
    JumpTo(content->AnchoredPosition() +
           Vec2(std::max(least.x, std::min(0.0f, most.x)), std::min(most.y, std::max(0.0f, least.y))));
}

void ScrollView::AttachScrollbar(Scrollbar& bar) {
    m_bars.emplace_back(bar);
    bar.OnValueChanged.Subscribe(this, [this, &bar](float value) { SetNormalizedPosition(bar.axis, value); });
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    if (!IsRunning() || m_drag) return;
    const Vec2 moved = glm::abs(pointer->position - pointer->pressPosition);
    // The larger movement since the press decides the direction. Without an outer view, this one
    // takes the drag even across its own direction.
    m_passedTo = Scrolls(moved.x > moved.y ? Horizontal : Vertical) ? nullptr : Outer();
    if (m_passedTo) return m_passedTo->OnBeginDrag(pointer);

    m_drag = pointer;
    m_gripOffset = content->AnchoredPosition() - viewport->ScreenToLocal(pointer->position);
    StopMovement();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (m_passedTo) return m_passedTo->OnDrag(pointer);
    if (pointer != m_drag) return;
    const Vec2 wanted = viewport->ScreenToLocal(pointer->position) + m_gripOffset;
    // The sum is not finite if either coordinate isn't, and such a position must not reach the
    // content.
    if (!std::isfinite(wanted.x + wanted.y)) return;

    const Rect range = Range();
    const Vec2 allowed = glm::clamp(wanted, range.min, range.max);
    Vec2 position = content->AnchoredPosition();
    for (const Axis axis : AXES) {
        if (!Scrolls(axis)) continue;
        position[axis] = allowed[axis] + (elastic ? Stretched((wanted - allowed)[axis], viewport->Size()[axis]) : 0);
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const Pointer& pointer) {
    if (ScrollView* outer = std::exchange(m_passedTo, nullptr)) outer->OnEndDrag(pointer);
    if (pointer == m_drag) m_drag = nullptr;
}

void ScrollView::OnWheel(float delta) {
    // A view that doesn't scroll vertically leaves the wheel to the one around it; if there is
    // none, the wheel moves it sideways.
    if (ScrollView* outer = vertical ? nullptr : Outer()) return outer->OnWheel(delta);
    JumpTo(content->AnchoredPosition() + (vertical ? Vec2(0, -delta) : Vec2(delta, 0)) * WHEEL_GAIN);
}

void ScrollView::OnDisable() {
    m_drag = nullptr;
    StopMovement();
}

void ScrollView::OnLateFrame() {
    if (!content || !viewport) return;
    Layout::Flush();
    // Whoever passed the drag on may have gone before its end.
    if (m_drag && !m_drag->isDown) m_drag = nullptr;

    const float seconds = std::min(Time::UnscaledDelta(), Time::MAX_DELTA);
    if (!m_drag) {
        Glide(seconds);
    } else if (inertia && seconds > 0) {
        const Vec2 measured = (content->AnchoredPosition() - m_lastPosition) / seconds;
        // At 60 frames a second the speed moves a third of the way to the measured one each frame,
        // so one uneven frame doesn't decide the glide.
        velocity = Lerp(velocity, measured, seconds * VELOCITY_SMOOTHING);
    }
    // Kept while gliding too, so that the first frame of a drag measures from where the content
    // really was.
    m_lastPosition = content->AnchoredPosition();

    UpdateBars();
    const Vec2 normalized(NormalizedPosition(Horizontal), NormalizedPosition(Vertical));
    // The reported position starts as NaN, which equals nothing, so the first frame raises the
    // event.
    if (std::exchange(m_reported, normalized) != normalized) OnValueChanged.Raise(normalized);
}

ScrollView* ScrollView::Outer() const {
    return GetObject().Parent() ? GetObject().Parent()->InParents<ScrollView>() : nullptr;
}

Rect ScrollView::Range() const {
    const Vec2 size = content->Size() * Vec2(content->GetObject().LocalScale());
    const Vec2 pivot = content->Pivot();
    const Vec2 excess = size - viewport->Size();
    // A content that is smaller than the viewport rests on the side of its pivot.
    const Vec2 gap = glm::max(-excess, 0.0f) * pivot;
    const Vec2 anchor = glm::mix(content->AnchorMin(), content->AnchorMax(), pivot) * viewport->Size();
    // Puts the content's lower left corner on the viewport's. With heights of 1000 and 400, and
    // pivot and anchors at the top, max is 1000 - 400 = 600 and min is 0: 0 shows the top, 600 the
    // bottom.
    const Vec2 max = gap + size * pivot - anchor;
    return {max - glm::max(excess, 0.0f), max};
}

void ScrollView::JumpTo(Vec2 position) {
    const Rect range = Range();
    const Vec2 allowed = glm::clamp(position, range.min, range.max);
    // An axis that doesn't scroll keeps its position, even if that lies outside the range.
    content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), allowed, glm::bvec2(horizontal, vertical)));
    StopMovement();
}

void ScrollView::Glide(float seconds) {
    const Rect range = Range();
    Vec2 position = content->AnchoredPosition();
    for (const Axis axis : AXES) {
        if (!Scrolls(axis)) continue;
        float& at = position[axis];
        float& speed = velocity[axis];
        const float end = std::clamp(at, range.min[axis], range.max[axis]);
        if (at == end) {
            speed = std::abs(speed) > REST_SPEED ? speed * std::exp(-FRICTION * seconds) : 0;
            at += speed * seconds;
            if (!elastic) at = std::clamp(at, range.min[axis], range.max[axis]);
        } else if (!elastic || (std::abs(at - end) < REST_DISTANCE && std::abs(speed) < REST_SPEED)) {
            at = end;
            speed = 0;
        } else {
            // A critically damped spring, solved exactly so that a long frame cannot upset it.
            const float decay = std::exp(-SPRING * seconds);
            // From 10 pixels beyond the end, at rest, 1/16 second gives a push of 10 and a decay
            // of 0.37, which leaves about 7.4 pixels.
            const float push = (speed + SPRING * (at - end)) * seconds;
            at = end + (at - end + push) * decay;
            speed = (speed - SPRING * push) * decay;
        }
    }
    if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
}

void ScrollView::UpdateBars() {
    for (Scrollbar* bar : m_bars) {
        if (!bar) continue;
        const float view = viewport->Size()[bar->axis];
        const float travel = Range().Size()[bar->axis];
        bar->GetObject().SetActive(travel > REST_DISTANCE);
        if (travel <= REST_DISTANCE) continue;
        // The share that shows: a view of 400 with 600 of travel gives 0.4.
        bar->size = view / (view + travel);
        // Silent, because the bar's event would come back through SetNormalizedPosition and stop
        // the glide.
        bar->SetValue(NormalizedPosition(bar->axis), false);
    }
}

}  // namespace engine
