/// Sets by hand what an object asks of the layout around it.
#pragma once

#include "platform/ui/layout/Layout.h"

namespace engine {

/// A negative value leaves the matter to the object's text, image or group.
struct LayoutElementDef {
    Vec2 min{-1};
    Vec2 preferred{-1};
    Vec2 flexible{-1};
    bool ignoreLayout = false;  // the parent's group leaves it where it is

    bool operator==(const LayoutElementDef&) const = default;
};

class LayoutElement final : public Component, public LayoutSource {
public:
    explicit LayoutElement(const LayoutElementDef& def = {}) : m_def(def) {}

    const LayoutElementDef& Values() const { return m_def; }
    void SetValues(const LayoutElementDef& def) {
        if (def == m_def) return;
        m_def = def;
        Layout::MarkForRebuild(*this);
    }

    void SetPreferred(Axis axis, float size) {
        LayoutElementDef def = m_def;
        def.preferred[axis] = size;
        SetValues(def);
    }

    LayoutSize Measure(Axis axis) override { return {m_def.min[axis], m_def.preferred[axis], m_def.flexible[axis]}; }
    bool OverridesOthers() const override { return true; }

private:
    void OnEnable() override { Layout::MarkForRebuild(*this); }
    void OnDisable() override { Layout::MarkForRebuild(RectTransform::Of(GetObject())); }

    LayoutElementDef m_def;
};

}  // namespace engine
