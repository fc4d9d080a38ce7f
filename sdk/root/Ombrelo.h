/// The SDK's root: it starts the services in their order, steps them each frame, and lives as long as the process.
#pragma once

#include "platform/scene/Scene.h"

namespace ombrelo {

class Ombrelo : public engine::Component {
public:
    /// The child that is shown exactly while an ad is.
    static constexpr const char* AD_OVERLAY_NAME = "AdOverlay";

    static inline engine::Ref<Ombrelo> instance;

    /// Adds the root object and what wakes with it. It must come first in the first scene, since the others read the
    /// saved data as they wake. A later one destroys itself.
    static void AddTo(engine::Scene& scene);

    static void SetOverlay(bool show);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    static void Init();

    static inline engine::Ref<engine::Object> s_adOverlay;
};

}  // namespace ombrelo
