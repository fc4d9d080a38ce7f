/// The "General" tab: the performance popup's switch, and overlays that show where the game's buttons can be tapped.
#pragma once

#include "platform/ui/Label.h"

namespace ombrelo {

class ContentGeneral final : public engine::Component {
public:
    static constexpr const char* SAVED_DATA_KEY = "vexa_perfomance_monitor_enabled";
    static constexpr const char* TEXT_ENABLED = "Disable Pop Up";
    static constexpr const char* TEXT_DISABLED = "Enable Pop Up";

    engine::Ref<engine::Label> performance_text;

    static void Build(engine::Object& tab);
    /// The saved switch, which brings the popup back at the next start.
    static bool PopUpEnabled();

    void Init();
    void OnClick();
    /// These two leave the saved switch as it is.
    void EnablePopUp();
    void DisablePopUp();

    void TryShowAllButtonsClickArea();
    void RemoveAllHitboxes();

private:
    void OnEnable() override { ShowSwitch(); }

    void ShowSwitch();

    engine::Ref<engine::Object> m_popUp;
    engine::Refs<engine::Object> m_hitboxes;
};

}  // namespace ombrelo
