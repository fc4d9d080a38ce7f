/// An overlay that any object may carry, apart from the console: the frame rate in the top left corner, and a chart
/// with a bar for each frame, which a tap on that corner hides and shows.
#pragma once

#include <deque>

#include "platform/ui/Label.h"

namespace ombrelo::performance {

/// Bars of one pixel that enter at the right.
class FrameTimeChart final : public engine::Graphic {
public:
    std::deque<float> bars;  // fractions of the height, the newest first

    void Draw(engine::Painter& painter, const engine::Mat4& toWorld, const engine::Rect& area,
              engine::Color tint) override;
};

class PerformanceMonitor final : public engine::Component {
public:
    float maxDeltaTime = 0.1f;  // the frame time of a full bar
    float fpsUpdateRate = 1;    // refreshes a second
    int maxMsCount = 300;       // bars

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void CountFrame();

    static inline engine::Ref<PerformanceMonitor> s_instance;

    engine::Ref<engine::Object> m_canvas;
    engine::Ref<FrameTimeChart> m_chart;
    engine::Ref<engine::Label> m_label;
    float m_deltaTime = 0;
    int m_frameCount = 0;
};

}  // namespace ombrelo::performance
