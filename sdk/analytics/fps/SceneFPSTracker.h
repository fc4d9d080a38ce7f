/// Measures the frame rate in one place of the game, and reports it once for each install.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"
#include "sdk/analytics/fps/FPSTrackerController.h"

namespace ombrelo {

class SceneFPSTracker : public engine::Component {
public:
    // Seconds
    static constexpr float DEFAULT_DELAY = 5;
    static constexpr float DEFAULT_MEASURE_DURATION = 10;
    static constexpr float DEFAULT_TEXT_SHOW_DURATION = 10;

    static inline engine::Ref<SceneFPSTracker> instance;

    /// Whether the debug console is open. While it is, a result goes to the screen and is neither sent nor saved.
    static inline std::function<bool()> isConsoleActive;

    bool autoStart = true;
    std::string locationName = "default";  // which stands for the active scene's name

    void StartMeasuring(float delay = DEFAULT_DELAY);
    void StartMeasuring(float delay, std::string location);
    void StopMeasuring(bool report);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    std::string Location() const;
    engine::Routine BeginAfter(float delay);
    void Report(const FrameTally& measured);
    void ShowOnScreen(const std::string& message);

    std::optional<FrameTally> m_measured;  // while it measures
    engine::Ref<engine::Object> m_display;
};

}  // namespace ombrelo
