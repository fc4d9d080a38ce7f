#include "sdk/devtools/performance/VexaDragableUI.h"

#include "platform/ui/layout/Layout.h"

namespace ombrelo::performance {

using namespace engine;

void VexaDragableUI::OnCreate() {
    expandCollapseButton->OnClick.Subscribe(this, &VexaDragableUI::ExpandCollapse);
    Resize();
}

void VexaDragableUI::ExpandCollapse() {
    m_expanded = !m_expanded;
    expandCollapseButtonText->SetText(m_expanded ? COLLAPSE_TEXT : EXPAND_TEXT);
    m_expanded ? OnExpand() : OnCollapse();
    Resize();
}

void VexaDragableUI::Resize() {
    float height = SPARE_HEIGHT;
    for (Object* child : GetObject().Children()) height += RectTransform::Of(*child).Height();
    RectTransform& rect = RectTransform::Of(GetObject());
    rect.SetSize(Vertical, height);
    Layout::MarkForRebuild(rect);
}

void VexaDragableUI::OnBeginDrag(const Pointer& pointer) {
    m_offset = GetObject().Position() - Vec3(pointer->position, 0);
}

void VexaDragableUI::OnDrag(const Pointer& pointer) {
    GetObject().SetPosition(Vec3(pointer->position, 0) + m_offset);
}

}  // namespace ombrelo::performance
