/// Shows the small panel ad while its screen is up.
#pragma once

#include "platform/scene/Component.h"

namespace ombrelo {

class PanelAdController : public engine::Component {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_WAITING = 1;
    static constexpr int STATE_SHOWING = 2;

    bool animationOnClose = false;
    bool autoShow = true;
    bool autoClose = true;

    int State() const { return m_state; }

    /// Once the club's configuration allows it; waits for an ad if none is loaded yet.
    void Show();

    /// Also ends the wait.
    void Hide();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    int m_state = STATE_DISABLED;
    bool m_printLogs = false;
};

}  // namespace ombrelo
