/// Passes the minute reports on to the analytics client, at the seconds that its configuration lists.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "sdk/analytics/fps/FPSTrackerController.h"

namespace ombrelo {

class FPSTrackerListener final : public IFPSTrackerListener {
public:
    using Send = std::function<void(int second, int totalFps, int minuteFps)>;

    /// The start hook: sets one up for the analytics client.
    static void Init();

    explicit FPSTrackerListener(Send send) : m_send(std::move(send)) {}

    /// Takes the parameter "tracked_on" of the rule "fps", such as "60;300;600". Until then nothing is sent.
    void OnVexaPulseLoaded(std::string_view tracked_on);

    bool CanSendEvent() const override { return m_nextMark < m_marks.size(); }

    /// Uses up one mark at most.
    void Track(int second, int totalFps, int minuteFps) override;

private:
    Send m_send;
    std::vector<int> m_marks;
    std::size_t m_nextMark = 0;
};

}  // namespace ombrelo
