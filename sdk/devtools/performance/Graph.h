/// A value over the last minute: a line over coloured bands, each of which takes its own share of the height.
#pragma once

#include "platform/scene/Template.h"
#include "platform/ui/Label.h"

namespace ombrelo::performance {

struct GraphVerticalSection {
    engine::Color color;
    engine::Color indicatorColor;  // of the row's mark, for values in this band
    int size = 0;                  // its height
    int value = 0;                 // its upper end; it begins where the next lower band ends
};

/// The highest band first.
using Sections = std::vector<GraphVerticalSection>;

/// The bands, with the values at their side and the times below them.
class BackgroundRenderer final : public engine::Graphic {
public:
    engine::Refs<engine::Label> horizontalSection;  // the time labels, from the left

    void SetSections(Sections sections);
    void SetSecondsToSave(float seconds);
    /// Gives each band a value label, made by `label`, which returns one below the background.
    void CreateLegend(std::function<engine::Label&()> label);

    void Draw(engine::Painter& painter, const engine::Mat4& toWorld, const engine::Rect& area,
              engine::Color tint) override;

private:
    void UpdateValueLabels();

    Sections m_sections;
    std::function<engine::Label&()> m_makeLabel;
    engine::Refs<engine::Label> m_valueLabels;  // from the lowest band up
};

/// The line. It fills the bands' area, and keeps its heights as fractions of that.
class UILineRenderer final : public engine::Graphic {
public:
    int dataLength = 120;
    float lineWidth = 2;
    float startValue = 0;

    void Init(float secondsShown);
    void SetSections(Sections sections) { m_sections = std::move(sections); }
    /// Takes one sample for each point's period, and drops the others.
    void AddValue(float value);

    float RecalculateValue(float value) const;
    /// White for a height that is in no band.
    engine::Color GetColorForGraphValue(float height) const;

    /// Oldest first.
    const std::vector<float>& Data() const { return m_data; }
    engine::Color MinValueColor() const { return m_minValueColor; }
    engine::Color MaxValueColor() const { return m_maxValueColor; }

    void Draw(engine::Painter& painter, const engine::Mat4& toWorld, const engine::Rect& area,
              engine::Color tint) override;

private:
    Sections m_sections;
    std::vector<float> m_data;
    double m_minTimeForElement = 0;
    double m_lastUpdated = 0;
    engine::Color m_minValueColor = engine::WHITE;
    engine::Color m_maxValueColor = engine::WHITE;
};

class Graph final : public engine::Graphic {
public:
    Sections sections;  // in any order
    engine::Ref<BackgroundRenderer> backgroundRenderer;
    engine::Ref<UILineRenderer> lineRenderer;
    bool useMaxValueForIndicator = false;
    float secondsToSave = 60;
    float bottomPadding = 30;  // for the time labels

    void Init();
    void AddValue(float value) { lineRenderer->AddValue(value); }
    engine::Color GetColorForIndicator() const {
        return useMaxValueForIndicator ? lineRenderer->MaxValueColor() : lineRenderer->MinValueColor();
    }

    void Draw(engine::Painter& painter, const engine::Mat4& toWorld, const engine::Rect& area,
              engine::Color tint) override;
};

/// Fills a rectangle with a plain colour.
void Fill(engine::Painter& painter, const engine::Mat4& toWorld, const engine::Rect& area, engine::Color color);

}  // namespace ombrelo::performance
