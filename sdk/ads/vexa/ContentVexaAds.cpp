#include "sdk/ads/vexa/ContentVexaAds.h"

#include "platform/base/Strings.h"
#include "sdk/ads/AdService.h"
#include "sdk/ads/AdServices.h"
#include "sdk/ads/vexa/VexaAds.h"
#include "sdk/ads/vexa/VexaAdsSettings.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/devtools/DebugConsole.h"

namespace ombrelo {

using namespace engine;

namespace {

struct Capping {
    const char* name;
    const char* caption;
    std::string_view operation;
    bool AppConfigSettings::*configured;
};

constexpr Capping CAPPINGS[] = {
    {"CampaignCapping", "By campaign", CAMPAIGN_CAPPING, &AppConfigSettings::vexa_ads_capping_campaign_capping_enabled},
    {"CreativeCapping", "By creative", CREATIVE_CAPPING, &AppConfigSettings::vexa_ads_capping_creative_capping_enabled},
    {"GameCapping", "By game", GAME_CAPPING, &AppConfigSettings::vexa_ads_capping_game_capping_enabled},
};

struct CachedButton {
    const char* name;
    const char* caption;
    VexaAdFormat format;
    std::string_view type;
    std::string_view sameStore = type;
};

constexpr CachedButton CACHED_BUTTONS[] = {
    {"CachedInterstitial", "Interstitial", VexaAdFormat::Interstitial, AdData::TYPE_INTERSTITIAL},
    {"CachedInterstitialVideo", "Interstitial video", VexaAdFormat::InterstitialVideo, AdData::TYPE_INTERSTITIAL_VIDEO,
     AdData::TYPE_VIDEO},
    {"CachedRewardedVideo", "Rewarded video", VexaAdFormat::RewardedVideo, AdData::TYPE_VIDEO,
     AdData::TYPE_INTERSTITIAL_VIDEO},
    {"CachedPlayable", "Playable", VexaAdFormat::Playable, AdData::TYPE_PLAYABLE},
};

void UpdateText(Label& label, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    label.SetText(text);
}

}  // namespace

Routine ContentVexaAds::AddDebugConsoleTab(int attempts) {
    for (; attempts > 0 && !DebugConsole::instance; --attempts) co_await RealSeconds(1);
    if (attempts <= 0 || !Template(TEMPLATE)) co_return;
    // The console adds its own tabs first, as it starts.
    co_await NextFrame();
    if (!DebugConsole::instance) co_return;
    DebugConsole::RemoveTab(TAB_NAME);
    DebugConsole::AddTab(TAB_NAME, TEMPLATE);
}

void ContentVexaAds::Build(Object& tab) {
    ContentVexaAds& content = tab.Add<ContentVexaAds>();
    const ConsoleRows rows = ConsoleRows::Scrolling(tab);

    rows.Heading("Capping");
    const ConsoleRows toggles = rows.Row("Capping");
    for (const Capping& capping : CAPPINGS) {
        Toggle& toggle = toggles.Toggle(capping.name, capping.caption);
        toggle.OnValueChanged.Subscribe(&content, [&capping](bool on) { VexaAds::Set(capping.operation, on); });
        content.m_cappingToggles.emplace_back(toggle);
    }

    rows.Heading("Show a cached ad");
    const ConsoleRows buttons = rows.Row("Cached");
    for (const CachedButton& cached : CACHED_BUTTONS) {
        Button& button = buttons.Button(cached.name, cached.caption);
        ShowSignal(button, cached.caption, WHITE);
        button.OnClick.Subscribe(&content, [&cached] { VexaAds::Request(VexaAdRequest::ShowCached, cached.format); });
        content.m_cachedButtonImages.emplace_back(button.GetObject().Require<Image>());
    }
    content.AddCampaignControls(rows);
}

void ContentVexaAds::AddCampaignControls(const ConsoleRows& rows) {
    rows.Heading("Filters");
    const ConsoleRows filter = rows.Row("Filter");
    m_inputAdFilter = filter.Field("AdFilterInput", {.placeholder = "Ad filter"});
    filter.Button("AddFilter", "Add").OnClick.Subscribe(this, [this] {
        ChangeFilters(VexaAds::AddFilter, "Successfully added filter.");
    });
    filter.Button("RemoveFilter", "Remove", console_look::NEUTRAL).OnClick.Subscribe(this, [this] {
        ChangeFilters(VexaAds::RemoveFilter, "Successfully removed filter.");
    });
    m_adFiltersListText = rows.Text("AdFiltersList");

    rows.Heading("Target campaign");
    const ConsoleRows target = rows.Row("Target");
    m_inputTargetCampaign = target.Field("TargetCampaignInput", {.placeholder = "Campaign id"});
    target.Button("SetTargetCampaign", "Set").OnClick.Subscribe(this, &ContentVexaAds::OnSetTargetCampaign);
    target.Button("ClearTargetCampaign", "Clear", console_look::NEUTRAL)
        .OnClick.Subscribe(this, &ContentVexaAds::OnClearTargetCampaign);
    m_targetCampaignText = rows.Text("TargetCampaign");
    m_actionMessage = rows.Text("ActionMessage");
}

void ContentVexaAds::OnCreate() {
    ShowTargetCampaign();
    ShowFilters();
    for (std::size_t i = 0; i < std::size(CAPPINGS); ++i) {
        m_cappingToggles[i]->SetOn(AppConfig::settings && *AppConfig::settings.*CAPPINGS[i].configured, false);
    }
}

void ContentVexaAds::OnFrame() {
    for (const AdData* ad : AdServices::unique_ads) {
        if (!ad->ad_service || ad->ad_service->service_id != AdService::SERVICE_VEXAADS) continue;
        for (std::size_t i = 0; i < std::size(CACHED_BUTTONS); ++i) {
            if (ad->type != CACHED_BUTTONS[i].type && ad->type != CACHED_BUTTONS[i].sameStore) continue;
            m_cachedButtonImages[i]->color = ad->is_ad_cached ? console_look::GREEN : WHITE;
        }
    }
}

void ContentVexaAds::ChangeFilters(void (*change)(const std::string&), const char* successMessage) {
    const std::string& filter = m_inputAdFilter->Text();
    if (!ValidateInput(filter, successMessage, "Ad Filter cannot be empty.")) return;
    change(filter);
    ShowFilters();
}

void ContentVexaAds::OnSetTargetCampaign() {
    const std::string& id = m_inputTargetCampaign->Text();
    if (!ValidateInput(id, "Successfully set the target campaign.", "Ad Campaign cannot be empty.")) return;
    VexaAds::SetTargetAdCampaign(id);
    ShowTargetCampaign();
}

void ContentVexaAds::OnClearTargetCampaign() {
    VexaAds::SetTargetAdCampaign("");
    ShowMessage("Cleared target ad campaign.", console_look::GREEN);
    ShowTargetCampaign();
}

void ContentVexaAds::ShowFilters() {
    VexaAds::GetFilters().Then(this, [this](const auto& filters) { UpdateText(*m_adFiltersListText, filters); });
}

void ContentVexaAds::ShowTargetCampaign() {
    VexaAds::GetTargetAdCampaign().Then(this, [this](const auto& id) { UpdateText(*m_targetCampaignText, {id}); });
}

bool ContentVexaAds::ValidateInput(const std::string& input, const char* successMessage, const char* failedMessage) {
    const bool valid = !Trim(input).empty();
    ShowMessage(valid ? successMessage : failedMessage, valid ? console_look::GREEN : console_look::RED);
    return valid;
}

void ContentVexaAds::ShowMessage(const char* message, Color color) {
    m_actionMessage->SetText(message);
    m_actionMessage->color = color;
}

}  // namespace ombrelo
