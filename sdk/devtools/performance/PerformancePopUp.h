/// A small panel with the frame rate and the memory in use, each with a coloured mark and, when expanded, a graph.
#pragma once

#include "platform/ui/Image.h"
#include "sdk/devtools/performance/Graph.h"
#include "sdk/devtools/performance/VexaDragableUI.h"

namespace ombrelo::performance {

/// One row.
class Indicator final : public engine::Component {
public:
    engine::Ref<engine::Label> text;
    engine::Ref<engine::Image> image;  // the mark
    engine::Ref<Graph> graph;          // may be absent

    void SetValue(const std::string& buffer, float value);
    void SetValue(engine::Color color, const std::string& shown);
    void Expand() { ShowGraph(true); }
    void Collapse() { ShowGraph(false); }

private:
    void OnCreate() override;
    void ShowGraph(bool shown);
};

/// The digits are written into two texts of fixed length, so that measuring adds little to what is measured.
class PerformancePopUp final : public VexaDragableUI {
public:
    engine::Ref<Indicator> frameIndicator;
    engine::Ref<Indicator> memoryIndicator;

    static void Build(engine::Object& popup);
    /// The digit at a decimal place such as 100; a blank for a zero that is not to be shown.
    static char GetPlace(int value, int place, bool showZero);

    void UpdateFPS(int fps);
    /// In MB. A figure that is not known, and so negative, shows as 0.
    void UpdateMaxMemory(int total);
    void UpdateCurrentMemory(int used);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnExpand() override;
    void OnCollapse() override;

    std::string m_frameData = "FPS: ___";
    std::string m_memoryData = "Memory: _____ MB / _____ MB (__._ %)";
    int m_totalMemory = 0;
};

}  // namespace ombrelo::performance
