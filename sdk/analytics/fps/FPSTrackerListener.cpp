#include "sdk/analytics/fps/FPSTrackerListener.h"

#include "platform/base/Strings.h"

namespace ombrelo {

void FPSTrackerListener::OnVexaPulseLoaded(std::string_view tracked_on) {
    for (const std::string& part : engine::Split(tracked_on, ';')) {
        if (const std::optional<int> mark = engine::ParseNumber<int>(part)) m_marks.push_back(*mark);
    }
}

void FPSTrackerListener::Track(int second, int totalFps, int minuteFps) {
    if (!CanSendEvent() || second < m_marks[m_nextMark]) return;
    ++m_nextMark;
    m_send(second, totalFps, minuteFps);
}

}  // namespace ombrelo
