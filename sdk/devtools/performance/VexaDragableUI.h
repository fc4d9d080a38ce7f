/// A panel on an overlay canvas that follows a finger, and has a button that expands and collapses it.
#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace ombrelo::performance {

class VexaDragableUI : public engine::Component, public engine::DragHandler {
public:
    static constexpr const char* EXPAND_TEXT = "Expand";
    static constexpr const char* COLLAPSE_TEXT = "Collapse";
    /// What the panel is higher than its children together.
    static constexpr float SPARE_HEIGHT = 50;

    engine::Ref<engine::Button> expandCollapseButton;
    engine::Ref<engine::Label> expandCollapseButtonText;

    void ExpandCollapse();
    void Resize();

    void OnBeginDrag(const engine::Pointer& pointer) override;
    void OnDrag(const engine::Pointer& pointer) override;

protected:
    virtual void OnExpand() {}
    virtual void OnCollapse() {}

private:
    void OnCreate() override;

    engine::Vec3 m_offset{};
    bool m_expanded = false;
};

}  // namespace ombrelo::performance
