/// A game's way to the engine's analytics service. It refuses the one consent that the service may ask to be given.
#pragma once

#include "platform/outside/engineanalytics/EngineAnalytics.h"
#include "platform/scene/Routine.h"

namespace ombrelo {

class StagioAnalyticsWrapper {
public:
    /// The first call begins the start-up.
    static StagioAnalyticsWrapper& instance();

    /// Goes out once the start-up is over; without a name, not at all.
    void TrackCustomEvent(std::string name, engine::EngineAnalytics::Values parameters = {}) const;

private:
    StagioAnalyticsWrapper() { engine::Routines::Start(Init()); }

    engine::Routine Init();

    engine::Future<> m_initialized;
};

}  // namespace ombrelo
