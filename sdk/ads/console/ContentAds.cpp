/*
 * Builds the debug console tab that lists the ad units and lets a loaded one be shown by hand.
 * Build lays out the privacy card, the last-ad card and a status line. OnFrame then polls the
 * configuration and the ad services until both are ready, removes the status line and generates
 * the unit rows. From there on each row refreshes itself from the AdData it points to, so the tab
 * needs no notice of a unit's change of state.
 */
#include "sdk/ads/console/ContentAds.h"

#include <fmt/core.h>

#include "platform/base/Strings.h"
#include "sdk/ads/AdService.h"
#include "sdk/ads/AdServices.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/privacy/PrivacySettings.h"
#include "sdk/core/util/SystemUtils.h"
#include "sdk/devtools/DebugConsole.h"
#include "sdk/devtools/kit/ConsoleRows.h"

namespace ombrelo {

using namespace engine;
using namespace console_look;

namespace {

constexpr float ROW_FONT_SIZE = 14;

/// By the unit's state.
constexpr std::array STATES{std::pair{"Empty", WHITE}, std::pair{"Loading", YELLOW}, std::pair{"Loaded", GREEN}};

/// Null when there is nothing left to wait for.
const char* WaitingText() {
    // The configuration is asked first, so its trouble hides whatever the ad services report. A
    // state without a case here, such as loaded, falls through to the second switch.
    switch (AppConfig::State()) {
        case AppConfig::STATE_LOADING: return "Loading AppConfig...";
        case AppConfig::STATE_FAILED: return "Failed to load AppConfig.";
        case AppConfig::STATE_DISABLED: return "AppConfig is disabled.";
    }
    switch (AdServices::State()) {
        case AdServices::STATE_ENABLED: return nullptr;
        case AdServices::STATE_DISABLED: return "Ad services are disabled.";
    }
    // Reached in any state but enabled and disabled, so also while a reload started by EnableAds
    // is under way.
    return "Loading ad services";
}

std::string NextLoad(const AdData& ad) {
    // Only an empty unit has a load to count down to; one that is loading or loaded reads "0.00s".
    if (ad.state != AdData::STATE_EMPTY) return "0.00s";
    return ad.CanLoadAd() ? ShortNumber(ad.preload_timeout) + 's' : "next session";
}

}  // namespace

std::string AdServiceData::TextOf(const AdData& ad) {
    // The test is on the unit's limit and not on the argument, so a negative limit makes both
    // figures read "unlimited".
    const auto count = [&](int attempts) { return ad.max_attempts < 0 ? "unlimited" : std::to_string(attempts); };
    // With a limit of 5 and attempt at 2, "loads left" is 3. A negative attempt is raised to 0
    // first, so the figure never exceeds the limit.
    return fmt::format("{}, type: {}, max load attempts: {}, loads left: {}, next load: {}.",
                       ad.ad_service ? ad.ad_service->title : "", ad.type, count(ad.max_attempts),
                       count(ad.max_attempts - std::max(ad.attempt, 0)), NextLoad(ad));
}

void AdServiceData::Init(AdData& ad) {
    // Has to be set before the first UpdateText, which dereferences it without a check.
    m_adData = &ad;
    const ConsoleRows line = ConsoleRows::AsCard(GetObject()).Row("Line");
    m_title = line.Text("Title", "", Text(TEXT, ROW_FONT_SIZE));
    m_stateButton = line.Button("ShowAd", "");
    m_stateButton->OnClick.Subscribe(this, &AdServiceData::ShowAd);
    UpdateText();
}

void AdServiceData::ShowAd() {
    AdService* service = m_adData->ad_service;
    // The show is requested last, so a unit that is not loaded or has no service never reaches it,
    // and a refused show leaves the two fields below untouched.
    if (m_adData->state != AdData::STATE_LOADED || !service || !service->ShowAd(*m_adData)) return;
    AdServices::active_service = service;
    service->location_showing = m_adData->ad_location;
}

void AdServiceData::UpdateText() {
    m_title->SetText(TextOf(*m_adData));
    // The state serves as the index, so STATES must keep the order of the state values; at()
    // throws for a value beyond the table.
    const auto& [caption, color] = STATES.at(std::size_t(m_adData->state));
    ShowSignal(*m_stateButton, caption, color);
}

void ContentAds::Build(Object& tab) {
    ContentAds& content = tab.Add<ContentAds>();
    const ConsoleRows rows = ConsoleRows::Scrolling(tab);

    const ConsoleRows privacy = rows.Card("Privacy").Row("Line");
    content.consent_age_info = privacy.Text("ConsentInfo");
    privacy.Button("EnableAds", "Enable Ads").OnClick.Subscribe(&content, EnableAds);
    content.last_ad_info = rows.Card("LastAd").Text("LastAdInfo", "No ad has ended yet.");
    content.UpdateInfo();

    rows.Heading("Ad units. Tap one that is loaded to show it.");
    content.loading_app_config = rows.Text("AdsStatus");
    content.scroll_panel = rows.Content();

    // Now, since both may come before the tab has ever been shown.
    PrivacySettings::OnChanged.Subscribe(&content, &ContentAds::UpdateInfo);
    DebugConsole::OnLastAdInfo.Subscribe(&content, &ContentAds::UpdateLastAdInfo);
}

void ContentAds::EnableAds() {
    AdServices::SetState(AdServices::STATE_LOADING_CONFIG);
}

void ContentAds::UpdateInfo() {
    consent_age_info->SetText(fmt::format("Age over kids protection limit: {}\nConsent to collect data: {}",
                                          BoolText(PrivacySettings::age_over_kids_protection_limit),
                                          BoolText(PrivacySettings::consent_to_collect_data)));
}

void ContentAds::UpdateLastAdInfo(const std::string& text) {
    last_ad_info->SetText(std::string(Trim(text)));
}

void ContentAds::OnFrame() {
    // The label doubles as the flag for unfinished setup: once it is destroyed this returns at
    // once, so the rows are generated a single time even if the ad services go back to loading.
    if (!loading_app_config) return;
    if (const char* text = WaitingText()) return loading_app_config->SetText(text);
    loading_app_config->GetObject().DestroyNow();
    UpdateInfo();
    GenerateAdServicesData();
}

void ContentAds::GenerateAdServicesData() {
    for (AdData* ad : AdServices::unique_ads) {
        // A unit without a service still gets its row; only those of the no-fill service are left
        // out.
        if (ad->ad_service && ad->ad_service->service_id == AdService::SERVICE_NO_FILL) continue;
        Template::Build({.parent = scroll_panel, .name = fmt::format("Unit-{}-{}", ad->ad_network_id, ad->type)},
                        [ad](Object& row) { row.Add<AdServiceData>().Init(*ad); });
    }
}

}  // namespace ombrelo
