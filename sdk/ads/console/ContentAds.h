/// The debug console's "Ads" tab: a row for each ad unit, the child-privacy flags, and the last ad that ended.
#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "sdk/ads/AdData.h"
#include "sdk/ads/AdLocation.h"

namespace ombrelo {

/// One unit's row. Its button tells the unit's state, and shows its ad if that is loaded.
class AdServiceData final : public engine::Component {
public:
    static std::string TextOf(const AdData& ad);
    static AdLocation GenerateDebugAdLocation(AdData& ad) {
        return {.keyword = AdLocation::KEYWORD_DEBUG_CONSOLE, .ad = &ad};
    }

    void Init(AdData& ad);
    /// Past the facade, so nobody is told when it ends.
    void ShowAd();

private:
    void OnFrame() override { UpdateText(); }

    void UpdateText();

    AdData* m_adData = nullptr;  // units are never freed
    engine::Ref<engine::Label> m_title;
    engine::Ref<engine::Button> m_stateButton;
};

class ContentAds final : public engine::Component {
public:
    engine::Ref<engine::Object> scroll_panel;
    engine::Ref<engine::Label> last_ad_info;
    engine::Ref<engine::Label> consent_age_info;
    engine::Ref<engine::Label> loading_app_config;  // gone once the facade is ready

    static void Build(engine::Object& tab);
    /// Has the facade read its configuration again.
    static void EnableAds();

    void UpdateInfo();
    void UpdateLastAdInfo(const std::string& text);

private:
    void OnFrame() override;

    void GenerateAdServicesData();
};

}  // namespace ombrelo
