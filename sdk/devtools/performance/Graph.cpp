#include "sdk/devtools/performance/Graph.h"

#include <ranges>

#include <fmt/core.h>

#include "platform/base/Time.h"
#include "platform/render/Painter.h"

namespace ombrelo::performance {

using namespace engine;

namespace {

float TotalSize(const Sections& sections) {
    int total = 0;
    for (const GraphVerticalSection& band : sections) total += band.size;
    return float(total);
}

auto FromTheBottom(const Sections& sections) {
    return std::views::reverse(sections);
}

}  // namespace

void Fill(Painter& painter, const Mat4& toWorld, const Rect& area, Color color) {
    painter.DrawQuad(Texture::White(), toWorld, area, {{}, Vec2(1)}, {.tint = color});
}

void BackgroundRenderer::SetSections(Sections sections) {
    m_sections = std::move(sections);
    GetRect().SetSize(Vertical, TotalSize(m_sections));
    UpdateValueLabels();
}

void BackgroundRenderer::SetSecondsToSave(float seconds) {
    const float gaps = std::max(float(horizontalSection.size()) - 1, 1.0f);
    for (std::size_t i = 0; i < horizontalSection.size(); ++i) {
        const Vec2 place{float(i) / gaps, 0};
        horizontalSection[i]->GetRect().SetAnchors(place, place);
        horizontalSection[i]->SetText(fmt::format("-{}s", int(seconds - float(i) * seconds / gaps)));
    }
}

void BackgroundRenderer::CreateLegend(std::function<Label&()> label) {
    m_makeLabel = std::move(label);
    UpdateValueLabels();
}

void BackgroundRenderer::UpdateValueLabels() {
    if (!m_makeLabel) return;
    float top = 0;
    std::size_t index = 0;
    for (const GraphVerticalSection& band : FromTheBottom(m_sections)) {
        if (index == m_valueLabels.size()) m_valueLabels.emplace_back(m_makeLabel());
        Label& label = *m_valueLabels[index++];
        top += float(band.size);
        RectTransform& rect = label.GetRect();
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, top - rect.Height() / 2});
        label.SetText(std::to_string(band.value));
    }
}

void BackgroundRenderer::Draw(Painter& painter, const Mat4& toWorld, const Rect& area, Color tint) {
    float bottom = area.min.y;
    for (const GraphVerticalSection& band : FromTheBottom(m_sections)) {
        const float top = bottom + float(band.size);
        Fill(painter, toWorld, {{area.min.x, bottom}, {area.max.x, top}}, band.color * tint);
        bottom = top;
    }
}

void UILineRenderer::Init(float secondsShown) {
    m_data.assign(std::size_t(std::max(dataLength, 0)), startValue);
    m_minTimeForElement = secondsShown / float(std::max(dataLength, 1));
    m_lastUpdated = Time::Realtime();
}

void UILineRenderer::AddValue(float value) {
    if (m_data.empty() || m_minTimeForElement <= 0) return;
    const double periods = (Time::Realtime() - m_lastUpdated) / m_minTimeForElement;
    const auto steps = std::ptrdiff_t(std::clamp(periods, 0.0, double(m_data.size() - 1)));
    if (steps == 0) return;

    std::fill(std::shift_left(m_data.begin(), m_data.end(), steps), m_data.end(), RecalculateValue(value));
    const auto [lowest, highest] = std::ranges::minmax(m_data);
    m_minValueColor = GetColorForGraphValue(lowest);
    m_maxValueColor = GetColorForGraphValue(highest);
    m_lastUpdated = Time::Realtime();
}

float UILineRenderer::RecalculateValue(float value) const {
    const float maxVerticalValue = float(std::max(m_sections.empty() ? 0 : m_sections.front().value, 1));
    const float total = TotalSize(m_sections);
    if (m_sections.size() < 2 || total <= 0) return InverseLerp(0, maxVerticalValue, value);

    float height = 0;
    float lower = 0;
    for (const GraphVerticalSection& band : FromTheBottom(m_sections)) {
        const float upper = float(band.value);
        height += float(band.size) * (value > upper ? 1 : InverseLerp(lower, upper, value));
        lower = upper;
    }
    return height / total;
}

Color UILineRenderer::GetColorForGraphValue(float height) const {
    const float total = TotalSize(m_sections);
    float top = 0;
    for (const GraphVerticalSection& band : FromTheBottom(m_sections)) {
        top += float(band.size);
        if (top > 0 && top / total >= height) return band.indicatorColor;
    }
    return WHITE;
}

void UILineRenderer::Draw(Painter& painter, const Mat4& toWorld, const Rect& area, Color tint) {
    const auto point = [&](std::size_t i) { return area.At({float(i) / float(m_data.size() - 1), m_data[i]}); };
    for (std::size_t i = 1; i < m_data.size(); ++i) {
        const Vec2 from = point(i - 1), to = point(i);
        if (from == to) continue;
        const Vec2 way = glm::normalize(to - from);
        const Vec2 side = Vec2(-way.y, way.x) * (lineWidth / 2);
        const Vertex quad[] = {{from + side}, {from - side}, {to + side}, {to + side}, {from - side}, {to - side}};
        painter.DrawTriangles(Texture::White(), toWorld, quad, {.tint = tint});
    }
}

void Graph::Init() {
    std::ranges::sort(sections, std::greater(), &GraphVerticalSection::value);
    if (backgroundRenderer) {
        backgroundRenderer->SetSections(sections);
        backgroundRenderer->SetSecondsToSave(secondsToSave);
        GetRect().SetSize(Vertical, backgroundRenderer->GetRect().Height() + bottomPadding);
    }
    if (lineRenderer) {
        lineRenderer->Init(secondsToSave);
        lineRenderer->SetSections(sections);
    }
}

void Graph::Draw(Painter& painter, const Mat4& toWorld, const Rect& area, Color tint) {
    Fill(painter, toWorld, area, tint);
}

}  // namespace ombrelo::performance
