/// The debug console's "Stats" tab: the timers of forced ads and the counts of shows, and a switch to quick test ads.
#pragma once

#include "platform/ui/Label.h"

namespace ombrelo {

class ContentStats final : public engine::Component {
public:
    static void Build(engine::Object& tab);

    /// To test ads with short timers, or back to the configuration.
    void SetInterstitialTimer();

private:
    void OnFrame() override;

    engine::Refs<engine::Label> m_figures;
    engine::Ref<engine::Label> m_shortenedTimersText;
    bool m_shortenedTimers = false;
};

}  // namespace ombrelo
