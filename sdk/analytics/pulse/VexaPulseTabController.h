/// The debug console's "VexaPulse" tab: the user id, the install's sampling value, and the rule of each event.
#pragma once

#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"
#include "platform/ui/controls/InputField.h"

namespace ombrelo {

class VexaPulseTabController final : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "DebugConsole_ContentVexaPulse";

    engine::Ref<engine::Label> userIDText;
    engine::Ref<engine::InputField> percentageInputField;
    engine::Ref<engine::Object> eventContentsParent;
    engine::Template eventEntry;

    static void Build(engine::Object& tab);

    void OnClickUserId();
    void SetCurrentValue();

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnInitialized();
    void ShowUserId();
    void ShowPercentage();
    engine::Routine ConfirmCopy();

    bool m_eventsAdded = false;
};

}  // namespace ombrelo
