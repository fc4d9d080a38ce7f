/// Keeps a growing list at its end, unless the reader has scrolled away from there.
#pragma once

#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/layout/Layout.h"

namespace ombrelo {

/// Goes on the scroll view's own object.
class ScrollFollower final : public engine::Component {
public:
    /// For whoever has just added a row.
    void Follow() {
        if (!IsRunning()) return;
        const engine::ScrollView& view = GetObject().Require<engine::ScrollView>();
        const float hidden = view.content->Height() - view.viewport->Height();
        if (view.NormalizedPosition(engine::Vertical) * hidden <= NEAR_THE_END) m_shouldScrollDown = SETTLING_FRAMES;
    }

private:
    static constexpr float NEAR_THE_END = 40;
    static constexpr int SETTLING_FRAMES = 3;

    void OnEnable() override { m_shouldScrollDown = SETTLING_FRAMES; }

    void OnLateFrame() override {
        if (m_shouldScrollDown == 0) return;
        --m_shouldScrollDown;
        engine::Layout::Flush();
        GetObject().Require<engine::ScrollView>().SetNormalizedPosition(engine::Vertical, 0);
    }

    int m_shouldScrollDown = 0;  // frames
};

}  // namespace ombrelo
