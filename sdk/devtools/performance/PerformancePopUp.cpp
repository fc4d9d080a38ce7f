#include "sdk/devtools/performance/PerformancePopUp.h"

#include "platform/base/Time.h"
#include "sdk/core/native/VexaTools.h"
#include "sdk/devtools/kit/ConsoleRows.h"
#include "sdk/devtools/performance/FrameRate.h"

namespace ombrelo::performance {

using namespace engine;
using namespace console_look;

namespace {

// Where the digits stand in the two texts.
constexpr std::size_t FPS_AT = 5;
constexpr std::size_t USED_AT = 8;
constexpr std::size_t TOTAL_AT = 19;
constexpr std::size_t PERCENT_AT = 29;
constexpr std::size_t TENTHS_AT = 32;
constexpr int HIGHEST_MEMORY_PLACE = 10'000;
constexpr int MOST_MEGABYTES = 99'999;
constexpr int MOST_PER_MILLE = 999;

constexpr RectDef POPUP{anchor::BOTTOM_RIGHT, {-MARGIN, 60}, {380, 0}, Vec2(1, 0)};
constexpr float PADDING = 15;
constexpr float SPACING = 10;
constexpr float ROW_HEIGHT = 24;
constexpr float MARK_SIZE = 14;
constexpr float BUTTON_HEIGHT = 30;
constexpr float LEGEND_WIDTH = 30;
constexpr float LEGEND_HEIGHT = 14;
constexpr float LEGEND_FONT_SIZE = 11;
constexpr int TIME_LABELS = 4;
constexpr int BAND_HEIGHT = 24;

constexpr GraphVerticalSection Band(int value, Color signal) {
    return {WithAlpha(signal, 0.22f), signal, BAND_HEIGHT, value};
}

struct IndicatorDef {
    const char* name;
    Sections bands;
    bool worstIsHighest;
    float startValue;
};

void WriteMegabytes(std::string& buffer, std::size_t at, int megabytes) {
    const int value = std::clamp(megabytes, 0, MOST_MEGABYTES);
    for (int place = HIGHEST_MEMORY_PLACE; place > 0; place /= 10) {
        buffer[at++] = PerformancePopUp::GetPlace(value, place, value >= place || place == 1);
    }
}

Graph& AddGraph(UiNode row, const IndicatorDef& def) {
    Graph& graph = AddRect(row, "Graph", {anchor::TOP_EDGE, {0, -ROW_HEIGHT}}).GetObject().Add<Graph>();
    graph.color = CLEAR;
    graph.sections = def.bands;
    graph.useMaxValueForIndicator = def.worstIsHighest;

    Object& bands = AddRect(graph, "Bands", {anchor::TOP_EDGE, {GAP, -GAP}, {-LEGEND_WIDTH - 2 * GAP, 0}}).GetObject();
    BackgroundRenderer& background = bands.Add<BackgroundRenderer>();
    const TextStyle legend{.size = LEGEND_FONT_SIZE, .color = FAINT_TEXT, .wrap = false};
    const Vec2 labelSize{LEGEND_WIDTH, LEGEND_HEIGHT};
    for (int i = 0; i < TIME_LABELS; ++i) {
        background.horizontalSection.emplace_back(
            AddLabel(bands, "Time", {anchor::BOTTOM_LEFT, {0, -LEGEND_HEIGHT}, labelSize}, "", legend));
    }
    background.CreateLegend([parent = Ref(bands), legend, labelSize]() -> Label& {
        return AddLabel(*parent, "Value", {anchor::BOTTOM_LEFT, {-LEGEND_WIDTH / 2, 0}, labelSize}, "", legend);
    });

    graph.backgroundRenderer = background;
    graph.lineRenderer = AddRect(bands, "Line").GetObject().Add<UILineRenderer>();
    graph.lineRenderer->startValue = def.startValue;
    graph.GetObject().SetActive(false);
    return graph;
}

Indicator& AddIndicator(UiNode popup, const IndicatorDef& def) {
    Indicator& row = AddRect(popup, def.name, {.size = {0, ROW_HEIGHT}}).GetObject().Add<Indicator>();
    row.image =
        AddImage(row, "Mark", {anchor::TOP_LEFT, {MARK_SIZE / 2, -ROW_HEIGHT / 2}, Vec2(MARK_SIZE)}, {Form().disc});
    TextStyle style = Text();
    style.wrap = false;
    const float indent = MARK_SIZE + GAP;
    row.text = AddLabel(row, "Text", {anchor::TOP_EDGE, {indent / 2, 0}, {-indent, ROW_HEIGHT}}, "", style);
    row.graph = AddGraph(row, def);
    return row;
}

}  // namespace

void Indicator::OnCreate() {
    if (graph) graph->Init();
}

void Indicator::SetValue(const std::string& buffer, float value) {
    const bool plots = graph && graph->lineRenderer;
    if (plots) graph->AddValue(value);
    SetValue(plots ? graph->GetColorForIndicator() : image->color, buffer);
}

void Indicator::SetValue(Color color, const std::string& shown) {
    if (text->Text() != shown) text->SetText(shown);
    image->color = color;
}

void Indicator::ShowGraph(bool shown) {
    if (!graph) return;
    graph->GetObject().SetActive(shown);
    RectTransform& rect = RectTransform::Of(GetObject());
    rect.SetSize(Vertical, rect.Height() + (shown ? 1.0f : -1.0f) * graph->GetRect().Height());
}

void PerformancePopUp::Build(Object& popup) {
    RectTransform::On(popup, POPUP);
    popup.Add<Image>(Rounded(BAR));
    popup.Add<VerticalLayoutGroup>(LinearLayoutDef{SPACING, PADDING, Align::Top, ChildSize::Expand});
    PerformancePopUp& panel = popup.Add<PerformancePopUp>();
    panel.frameIndicator = AddIndicator(
        popup, {"FrameRate", {Band(20, RED), Band(40, YELLOW), Band(60, GREEN), Band(120, GREEN)}, false, 0.75f});
    panel.memoryIndicator =
        AddIndicator(popup, {"Memory", {Band(2, GREEN), Band(25, GREEN), Band(60, YELLOW), Band(100, RED)}, true, 0});
    panel.expandCollapseButton =
        AddTextButton(popup, "ExpandButton", {.size = {0, BUTTON_HEIGHT}}, EXPAND_TEXT, Form(NEUTRAL));
    panel.expandCollapseButtonText = CaptionOf(*panel.expandCollapseButton);
}

char PerformancePopUp::GetPlace(int value, int place, bool showZero) {
    const int digit = value / place % 10;
    return digit == 0 && !showZero ? ' ' : char('0' + digit);
}

void PerformancePopUp::UpdateFPS(int fps) {
    m_frameData[FPS_AT] = GetPlace(fps, 100, false);
    m_frameData[FPS_AT + 1] = GetPlace(fps, 10, true);
    m_frameData[FPS_AT + 2] = GetPlace(fps, 1, true);
    frameIndicator->SetValue(m_frameData, float(fps));
}

void PerformancePopUp::UpdateMaxMemory(int total) {
    m_totalMemory = total;
    WriteMegabytes(m_memoryData, TOTAL_AT, total);
}

void PerformancePopUp::UpdateCurrentMemory(int used) {
    WriteMegabytes(m_memoryData, USED_AT, used);
    const float share = m_totalMemory > 0 ? Clamp01(float(used) / float(m_totalMemory)) : 0;
    const int perMille = std::min(int(share * 1000), MOST_PER_MILLE);
    m_memoryData[PERCENT_AT] = GetPlace(perMille, 100, false);
    m_memoryData[PERCENT_AT + 1] = GetPlace(perMille, 10, true);
    m_memoryData[TENTHS_AT] = GetPlace(perMille, 1, true);
    memoryIndicator->SetValue(m_memoryData, share * 100);
}

void PerformancePopUp::OnStart() {
    UpdateMaxMemory(VexaTools::GetTotalAvailableMemory());
}

void PerformancePopUp::OnFrame() {
    UpdateFPS(FrameRate(Time::UnscaledDelta()));
    UpdateCurrentMemory(VexaTools::GetCurrentlyUsedMemory());
}

void PerformancePopUp::OnExpand() {
    frameIndicator->Expand();
    memoryIndicator->Expand();
}

void PerformancePopUp::OnCollapse() {
    frameIndicator->Collapse();
    memoryIndicator->Collapse();
}

}  // namespace ombrelo::performance
