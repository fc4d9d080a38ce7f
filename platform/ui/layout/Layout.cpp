/*
 * Changes only mark the root of their layout tree, and Flush later rebuilds each marked root once,
 * however many changes it had. A rebuild walks the whole tree for the widths and then again for
 * the heights, so a height may depend on a finished width. The tree being rebuilt is remembered,
 * so that the changes the rebuild itself makes don't mark it again.
 */
#include "platform/ui/layout/Layout.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace engine {

namespace {

/// A rebuild may resize what belongs to another tree. One that never settles goes on in the next frame.
constexpr int MAX_ROUNDS = 8;

Refs<RectTransform> s_marked;
Ref<Object> s_rebuilding;
int s_rebuildCount = 0;

template <class T>
T* Enabled(const Object& object) {
    T* component = object.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

void Arrange(const Object& object, Axis axis) {
    // Below a group the fitter has had its say through that group.
    const bool placed = object.Parent() && Enabled<LayoutGroup>(*object.Parent()) && LayoutGroup::TakesPart(object);
    if (auto* fitter = Enabled<ContentSizeFitter>(object); fitter && !placed) fitter->Fit(axis);
    // The group places its children before the walk goes down to them, so each child arranges its
    // own within its new size.
    if (auto* group = Enabled<LayoutGroup>(object)) group->Arrange(axis);
    for (const Object* child : object.Children()) {
        if (child->IsActiveSelf()) Arrange(*child, axis);
    }
}

}  // namespace

void Layout::MarkForRebuild(RectTransform& rect) {
    if (!rect.GetObject().IsActive() || (s_rebuilding && rect.GetObject().IsWithin(*s_rebuilding))) return;
    RectTransform& root = RootOf(rect);
    if (!Enabled<LayoutGroup>(root.GetObject()) && !Enabled<ContentSizeFitter>(root.GetObject())) return;
    // The flag keeps a root from entering the list twice.
    if (!std::exchange(root.m_awaitsLayout, true)) s_marked.emplace_back(root);
}

void Layout::MarkForRebuild(const Component& component) {
    if (!component.IsRunning()) return;
    if (auto* rect = component.GetObject().Get<RectTransform>()) MarkForRebuild(*rect);
}

void Layout::RebuildNow(RectTransform& rect) {
    Rebuild(RootOf(rect));
}

void Layout::Flush() {
    for (int round = 0; round < MAX_ROUNDS && !s_marked.empty() && !s_rebuilding; ++round) {
        // The list is taken out first, so marks made by these rebuilds gather for the next round.
        // A root that RebuildNow has dealt with in the meantime has lost its flag and is skipped.
        for (RectTransform* root : std::exchange(s_marked, {})) {
            if (root && std::exchange(root->m_awaitsLayout, false) && root->GetObject().IsActive()) Rebuild(*root);
        }
    }
}

LayoutSize Layout::Measure(const RectTransform& rect, Axis axis) {
    LayoutSize plain;
    LayoutSize overriding;
    for (const auto& component : rect.GetObject().Components()) {
        auto* source = dynamic_cast<LayoutSource*>(component.get());
        if (!source || !component->IsEnabled()) continue;
        const LayoutSize asked = source->Measure(axis);
        LayoutSize& all = source->OverridesOthers() ? overriding : plain;
        all = {std::max(all.min, asked.min), std::max(all.preferred, asked.preferred),
               std::max(all.flexible, asked.flexible)};
    }
    const auto pick = [&](float LayoutSize::*value) {
        // A negative overriding value leaves the choice to the others: with a plain 80, an
        // overriding 50 gives 50, and -1 gives 80.
        return std::max(0.0f, overriding.*value >= 0 ? overriding.*value : plain.*value);
    };
    const float min = pick(&LayoutSize::min);
    return {min, std::max(min, pick(&LayoutSize::preferred)), pick(&LayoutSize::flexible)};
}

int Layout::RebuildCount() {
    return s_rebuildCount;
}

RectTransform& Layout::RootOf(RectTransform& rect) {
    // The climb ends at the first parent without an enabled group, as nothing above it places this
    // rectangle.
    RectTransform* parent = rect.ParentRect();
    return parent && Enabled<LayoutGroup>(parent->GetObject()) ? RootOf(*parent) : rect;
}

void Layout::Rebuild(RectTransform& root) {
    ++s_rebuildCount;
    root.m_awaitsLayout = false;
    // RebuildNow may be called during another rebuild, so the outer tree is kept and put back
    // afterwards.
    const Ref<Object> outer = std::exchange(s_rebuilding, root.GetObject());
    Guarded([&] {
        Arrange(root.GetObject(), Horizontal);
        Arrange(root.GetObject(), Vertical);
    });
    s_rebuilding = outer;
}

}  // namespace engine
