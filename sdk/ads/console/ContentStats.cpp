/*
 * Builds the debug console tab with the ad timers and show counts, and the switch to shortened
 * timers. The FIGURES table pairs each title with a function that reads one value of AdServices.
 * Build makes a label for each entry, and OnFrame refreshes the labels by the same index while the
 * configuration and the ad services are both ready.
 */
#include "sdk/ads/console/ContentStats.h"

#include <fmt/core.h>

#include "sdk/ads/AdServices.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/devtools/kit/ConsoleRows.h"

namespace ombrelo {

using namespace engine;

namespace {

// Seconds.
constexpr int SHORT_DELAY = 1;
constexpr double SHORT_TIMEOUT = 5;

// The variable itself is the template argument, so each instance is a plain function that fits
// Figure::value and reads the current value at the time of the call.
template <const double& seconds>
std::string Timeout() {
    if (seconds <= 0) return "Ready To Show";
    const std::string text = console_look::ShortNumber(seconds);
    // Drops a leading zero: "0.50" becomes ".50", while "12.30" stays as it is.
    return text.starts_with('0') ? text.substr(1) : text;
}

template <const int& count>
std::string Count() {
    return std::to_string(count);
}

struct Figure {
    const char* name;
    const char* title;
    std::string (*value)();
};

// The order here is the order of the cards and also the index into m_figures.
constexpr Figure FIGURES[] = {
    {"ForcedTimeout", "Forced Ads Timeout", Timeout<AdServices::forced_ads_timeout>},
    {"BranchEndTimeout", "Forced Ads Branch End Timeout", Timeout<AdServices::forced_location_branch_end_timeout>},
    {"InterstitialsShown", "Interstitials Shown", Count<AdServices::interstitials_shown>},
    {"InterstitialVideosShown", "Interstitial Videos Shown", Count<AdServices::interstitial_videos_shown>},
    {"RewardedShown", "Rewarded Videos Shown", Count<AdServices::rewarded_videos_shown>},
    {"TotalShown", "Total Ads Shown", Count<AdServices::total_shown>},
};

}  // namespace

void ContentStats::Build(Object& tab) {
    ContentStats& content = tab.Add<ContentStats>();
    const ConsoleRows rows = ConsoleRows::Scrolling(tab);

    const ConsoleRows line = rows.Card("Timers").Row("Line");
    line.Text("About", "Shortened timers bring test ads within seconds.");
    Button& button = line.Button("ShortenTimers", "Shorten Timers");
    button.OnClick.Subscribe(&content, &ContentStats::SetInterstitialTimer);
    content.m_shortenedTimersText = CaptionOf(button);

    for (const Figure& figure : FIGURES) {
        const std::string text = fmt::format("{}: AdServices Not Initialized", figure.title);
        content.m_figures.emplace_back(rows.Card("Figure").Text(figure.name, text));
    }
}

void ContentStats::SetInterstitialTimer() {
    m_shortenedTimers = !m_shortenedTimers;
    m_shortenedTimersText->SetText(m_shortenedTimers ? "Restore Timers" : "Shorten Timers");
    // The shortened values overwrite the configured ones and no copy is kept, so the way back is
    // to have the configuration read again.
    if (!m_shortenedTimers) return AdServices::SetState(AdServices::STATE_LOADING_CONFIG);

    AdServices::next_ad_delay = AdServices::forced_location_delay = SHORT_DELAY;
    AdServices::forced_ads_timeout = AdServices::forced_location_branch_end_timeout = SHORT_TIMEOUT;
    AdServices::SetupTestAds();
}

void ContentStats::OnFrame() {
    // Until both are ready the labels keep their last text: the placeholder at first, the old
    // figures during a reload.
    if (AppConfig::State() != AppConfig::STATE_LOADED || AdServices::State() != AdServices::STATE_ENABLED) return;
    for (std::size_t i = 0; i < std::size(FIGURES); ++i) {
        m_figures[i]->SetText(fmt::format("{}: {}", FIGURES[i].title, FIGURES[i].value()));
    }
}

}  // namespace ombrelo
