/*
 * Sends a minute report on only when it reaches the next configured mark.
 */
#include "sdk/analytics/fps/FPSTrackerListener.h"

#include "platform/base/Strings.h"
#include "sdk/analytics/pulse/VexaPulseWrapper.h"

namespace ombrelo {

void FPSTrackerListener::Init() {
    const auto listener = std::make_shared<FPSTrackerListener>(VexaPulseWrapper::TrackFPS);
    FPSTrackerController::SetFpsTracker(listener);
    VexaPulseWrapper::onInitialized.SubscribeForever([listener] {
        const EventConfig* rule = VexaPulseWrapper::GetConfigForEvent("fps");
        if (rule) listener->OnVexaPulseLoaded(rule->GetString("tracked_on"));
    });
}

void FPSTrackerListener::OnVexaPulseLoaded(std::string_view tracked_on) {
    for (const std::string& part : engine::Split(tracked_on, ';')) {
        if (const std::optional<int> mark = engine::ParseNumber<int>(part)) m_marks.push_back(*mark);
    }
}

void FPSTrackerListener::Track(int second, int totalFps, int minuteFps) {
    // `CanSendEvent` guards the index. With "60;300", the reports at 60 and 300 go out and those
    // between are dropped. Marks must ascend, as only the next one is looked at.
    if (!CanSendEvent() || second < m_marks[m_nextMark]) return;
    ++m_nextMark;
    m_send(second, totalFps, minuteFps);
}

}  // namespace ombrelo
