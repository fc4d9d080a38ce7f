#include "sdk/devtools/performance/PerformanceMonitor.h"

#include <fmt/core.h>

#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "sdk/core/util/TimeUtils.h"
#include "sdk/devtools/kit/ConsoleLook.h"
#include "sdk/devtools/performance/Graph.h"

namespace ombrelo::performance {

using namespace engine;

namespace {

constexpr int CANVAS_ORDER = 28000;
constexpr Color BACKGROUND = Rgb(0x000000, 0.2f);
constexpr Color LABEL_COLOR{0, 0, 0.5f, 1};
constexpr float CHART_ASPECT = 0.3f;

// Shares of the screen.
constexpr float CHART_MARGIN = 0.025f;
constexpr float FONT_HEIGHT = 1.0f / 15;
constexpr Vec2 SWITCH_CORNER{0.12f, 0.935f};

}  // namespace

void FrameTimeChart::Draw(Painter& painter, const Mat4& toWorld, const Rect& area, Color tint) {
    Fill(painter, toWorld, area, BACKGROUND);
    float right = area.max.x;
    for (const float bar : bars) {
        Fill(painter, toWorld, {{right - 1, area.min.y}, {right, area.At({0, bar}).y}}, tint);
        --right;
    }
}

void PerformanceMonitor::OnStart() {
    if (s_instance) return SetEnabled(false);
    s_instance = this;

    const Vec2 screen = Screen::Size();
    m_canvas = Template::Build({.name = "PerformanceMonitorCanvas"}, [&](Object& canvas) {
        AddCanvas(canvas, {.order = CANVAS_ORDER, .referenceSize = screen});
        const Vec2 size = Vec2(1, CHART_ASPECT) * float(maxMsCount);
        m_chart = AddRect(canvas, "Chart", {anchor::BOTTOM_LEFT, screen * CHART_MARGIN, size, Vec2(0)})
                      .GetObject()
                      .Add<FrameTimeChart>();
        m_chart->color = console_look::GREEN;
        m_chart->raycastTarget = false;
        m_label = AddLabel(canvas, "Fps", Stretch(), "0.0 fps",
                           {.size = screen.y * FONT_HEIGHT, .color = LABEL_COLOR, .align = Align::TopLeft});
    });
    m_canvas->KeepAcrossScenes();
}

void PerformanceMonitor::OnFrame() {
    CountFrame();

    m_chart->bars.push_front(InverseLerp(0, maxDeltaTime, Time::UnscaledDelta()));
    if (std::ssize(m_chart->bars) > maxMsCount) m_chart->bars.pop_back();

    const Vec2 place = engine::Input::PrimaryPosition() / Screen::Size();
    if (engine::Input::PrimaryPressed() && place.x <= SWITCH_CORNER.x && place.y >= SWITCH_CORNER.y) {
        m_chart->GetObject().SetActive(!m_chart->GetObject().IsActiveSelf());
    }
}

void PerformanceMonitor::OnDestroy() {
    if (m_canvas) m_canvas->Destroy();
}

void PerformanceMonitor::CountFrame() {
    ++m_frameCount;
    m_deltaTime += TimeUtils::capped_unscaled_delta_time();
    const float period = 1 / fpsUpdateRate;
    if (m_deltaTime <= period) return;
    m_label->SetText(fmt::format("{:.1f} fps", float(m_frameCount) / m_deltaTime));
    m_deltaTime -= period;
    m_frameCount = 0;
}

}  // namespace ombrelo::performance
