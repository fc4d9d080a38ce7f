/// The debug console's tab for the studio's own ads: capping, cached ads, filters and the target campaign.
#pragma once

#include "platform/scene/Routine.h"
#include "sdk/ads/vexa/VexaAdsEvent.h"
#include "sdk/devtools/kit/ConsoleRows.h"

namespace ombrelo {

class ContentVexaAds final : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "Prefabs/DebugConsole_ContentVexaAds";
    static constexpr const char* TAB_NAME = "VexaAds";

    /// The builder of its template.
    static void Build(engine::Object& tab);

    /// Looks for the console once a second.
    static engine::Routine AddDebugConsoleTab(int attempts);

private:
    void OnCreate() override;
    void OnFrame() override;

    void AddCampaignControls(const ConsoleRows& rows);

    void ChangeFilters(void (*change)(const std::string&), const char* successMessage);
    void OnSetTargetCampaign();
    void OnClearTargetCampaign();
    void ShowFilters();
    void ShowTargetCampaign();

    bool ValidateInput(const std::string& input, const char* successMessage, const char* failedMessage);
    void ShowMessage(const char* message, engine::Color color);

    engine::Refs<engine::Toggle> m_cappingToggles;
    engine::Refs<engine::Image> m_cachedButtonImages;
    engine::Ref<engine::InputField> m_inputAdFilter;
    engine::Ref<engine::InputField> m_inputTargetCampaign;
    engine::Ref<engine::Label> m_adFiltersListText;
    engine::Ref<engine::Label> m_targetCampaignText;
    engine::Ref<engine::Label> m_actionMessage;
};

}  // namespace ombrelo
