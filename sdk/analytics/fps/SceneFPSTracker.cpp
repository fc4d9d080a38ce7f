/*
 * Measures the average frame rate of one location for a fixed time, then reports it.
 * `StartMeasuring` waits out its delay in a routine and opens a tally, `OnFrame` fills it, and
 * `StopMeasuring` closes it and hands it to `Report`. A saved key for each location keeps it from
 * being sent twice.
 */
#include "sdk/analytics/fps/SceneFPSTracker.h"

#include "platform/base/Strings.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Elements.h"
#include "sdk/core/reporting/VexaPulseListener.h"
#include "sdk/core/storage/SavedData.h"
#include "sdk/core/util/TimeUtils.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr Vec2 TEXT_OFFSET{-230, -200};  // from the top right corner
constexpr Vec2 TEXT_SIZE{440, 120};
constexpr TextStyle TEXT_STYLE{.size = 30, .outline = 3};

std::string SavedKey(const std::string& location) {
    return "tracked FPS_" + location;
}

}  // namespace

void SceneFPSTracker::OnCreate() {
    if (!instance) {
        instance = this;
        return;
    }
    Log::Warning("Found another SceneFPSTracker instance, destroying this script...");
    // The first tracker stays as `instance`; a later one is only switched off, and its object
    // remains.
    SetEnabled(false);
}

void SceneFPSTracker::OnStart() {
    if (autoStart) StartMeasuring();
}

void SceneFPSTracker::OnFrame() {
    if (!m_measured) return;
    // Checked before adding, so the measurement ends on the frame after the one that filled the
    // time.
    if (m_measured->seconds >= DEFAULT_MEASURE_DURATION) return StopMeasuring(true);
    m_measured->Add(TimeUtils::capped_unscaled_delta_time());
}

void SceneFPSTracker::StartMeasuring(float delay) {
    StartRoutine(BeginAfter(delay));
}

void SceneFPSTracker::StartMeasuring(float delay, std::string location) {
    locationName = std::move(location);
    StartMeasuring(delay);
}

void SceneFPSTracker::StopMeasuring(bool report) {
    // The tally is taken out before reporting, so a second stop finds nothing and reports nothing.
    const std::optional<FrameTally> measured = std::exchange(m_measured, std::nullopt);
    if (measured && report) Report(*measured);
}

std::string SceneFPSTracker::Location() const {
    // " Default " also counts as "default" and stands for the active scene's name. Any other name
    // is used exactly as given, spaces included.
    return ToLower(Trim(locationName)) == "default" ? Scenes::Active().Name() : locationName;
}

Routine SceneFPSTracker::BeginAfter(float delay) {
    co_await Seconds(delay);
    // Looked up after the delay, so under "default" it is the scene active by then that counts.
    if (SavedData::HasKey(SavedKey(Location()))) {
        Log::Info("FPS already tracked in '{}'", Location());
    } else {
        Log::Info("Started measuring FPS for '{}'", Location());
        // A measurement already running goes on undisturbed rather than starting afresh.
        if (!m_measured) m_measured.emplace();
    }
}

void SceneFPSTracker::Report(const FrameTally& measured) {
    const std::string location = Location();
    // The on-screen branch neither sends nor saves the key, so the same location can be measured
    // again and again while the console is active.
    if (isConsoleActive && isConsoleActive()) {
        ShowOnScreen(fmt::format("'{}' average FPS: {}. Measure duration: {:g}s.", location, measured.AverageFps(),
                                 DEFAULT_MEASURE_DURATION));
    } else if (SavedData::HasKey(SavedKey(location))) {
        Log::Info("FPS already tracked in '{}'. This should never happen.", location);
    } else {
        VexaPulseListener::TrackLocationFPS(location, measured.AverageFps());
        // From here on `BeginAfter` refuses this location, in later runs too.
        SavedData::SetInt(SavedKey(location), 1);
        Log::Info("FPS tracked successfully for '{}'", location);
    }
}

void SceneFPSTracker::ShowOnScreen(const std::string& message) {
    Log::Info(message);
    // Removes the previous message first, so that two never overlap in the corner.
    if (m_display) m_display->Destroy();
    m_display = Object::Create("FPS measure container");
    AddLabel(AddCanvas(*m_display), "Text", {anchor::TOP_RIGHT, TEXT_OFFSET, TEXT_SIZE}, message, TEXT_STYLE);
    m_display->Destroy(DEFAULT_TEXT_SHOW_DURATION);
}

}  // namespace ombrelo
