/*
 * Joins the app's ad facade to the `VexaAds` client. `Load` and `Show` turn an ad's type into a
 * format and send a request down; the outcome comes back later as a report through `OnAdReport`,
 * which updates the stored ads, tracking and load results. The two directions share the ads'
 * loaded and cached marks: reports set them and `Show` picks its request by them. `Init` has to
 * come first, since it connects the bridge and subscribes to the reports.
 */
#include "sdk/ads/vexa/VexaAdsWrapper.h"

#include <algorithm>

#include "platform/base/Strings.h"
#include "sdk/ads/vexa/ContentVexaAds.h"
#include "sdk/ads/vexa/VexaAds.h"
#include "sdk/ads/vexa/VexaAdsSettings.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/storage/SavedData.h"

namespace ombrelo {

using namespace engine;

namespace {

using Happening = VexaAdsReport::Happening;

constexpr int DEBUG_TAB_ATTEMPTS = 5;
constexpr std::string_view TIMEOUT_MARK = "TIMEOUT_ERROR";

/// By `VexaAdFormat`.
constexpr std::string_view TYPES[] = {AdData::TYPE_INTERSTITIAL, AdData::TYPE_INTERSTITIAL_VIDEO, AdData::TYPE_VIDEO,
                                      AdData::TYPE_PLAYABLE, AdData::TYPE_PANEL};

/// By `Happening`.
constexpr const char* HAPPENING_TEXTS[] = {"loaded",  "opened", "closed", "completed", "clicked",
                                           "no fill", "error",  "cached", "show",      "click"};

// The position in `TYPES` is the enum's value, so the table must keep the enum's order. A type
// that is not in it gives nullopt, on which `Load` and `Show` return false without a request.
std::optional<VexaAdFormat> FormatOf(std::string_view type) {
    const auto found = std::ranges::find(TYPES, type);
    return found == std::end(TYPES) ? std::nullopt : std::optional(VexaAdFormat(found - TYPES));
}

/// The library keeps both kinds of video in one store.
std::vector<std::string_view> StoredWith(std::string_view type) {
    // A report that a rewarded video has loaded therefore marks interstitial video as loaded too,
    // and showing either kind empties both. Other types stand alone.
    if (type != AdData::TYPE_VIDEO && type != AdData::TYPE_INTERSTITIAL_VIDEO) return {type};
    return {AdData::TYPE_VIDEO, AdData::TYPE_INTERSTITIAL_VIDEO};
}

std::string InWords(std::string_view type) {
    return ReplaceAll(type, "_", " ") + " ad";
}

}  // namespace

VexaAdsWrapper::VexaAdsWrapper()
    : NetworkConnector(SERVICE_VEXAADS, {SDKDebug::ServiceName::VexaAds, "VexaAds", "VexaAds", "VexaAds"}) {
    // Subscribed here rather than in `Init`, so that messages logged while the bridge is
    // connecting are caught too.
    VexaAds::On(VexaAdsEvent::LOGGED_MESSAGE).Subscribe(this, [](const VexaAdsEvent& event) {
        SDKDebug::Log(SDKDebug::ServiceName::VexaAds, "VexaAds (native): " + event.data);
    });
}

void VexaAdsWrapper::Init() {
    InitDebugService();
    // Connecting goes before the settings, because the Android bridge drops whatever it is given
    // until then.
    VexaAds::InitNativeBridge();
    ConfigureVexaAds(AppConfig::settings.value(), IsInTestMode());
    if (const std::string& name = SdkSettings::current.shared_data_name; !name.empty()) VexaAds::initSharedData(name);
    VexaAds::Init();

    for (const VexaAdsReport& report : VexaAdsReport::All()) {
        // `OnAdReport` dereferences the format, so a report without one must not be subscribed to
        // it.
        if (report.format) VexaAds::On(report.id).Subscribe(this, &VexaAdsWrapper::OnAdReport);
    }
    VexaAds::On(VexaAdsEvent::CONVERSION_MODEL_UPDATE).Subscribe(this, [this](auto&) { OnConversionModelUpdate(); });

    if (SavedData::first_run) VexaAds::TrackInstall();
    Note("Initialization sucessful");
    Routines::Start(ContentVexaAds::AddDebugConsoleTab(DEBUG_TAB_ATTEMPTS));
    state = STATE_ENABLED;
}

bool VexaAdsWrapper::Load(AdData& ad, const std::optional<AdPreferences>&) {
    const std::optional<VexaAdFormat> format = FormatOf(ad.type);
    if (!format) return false;
    Note("Load " + InWords(ad.type));
    // The ad is put into loading before the request goes out, so a report can't arrive ahead of
    // it. True means only that the request was made.
    StartLoading(ad);
    VexaAds::Request(VexaAdRequest::Load, *format);
    return true;
}

bool VexaAdsWrapper::Show(AdData& ad) {
    const std::optional<VexaAdFormat> format = FormatOf(ad.type);
    if (!format) return false;
    Note("Show " + InWords(ad.type));
    // The panel leaves early: its ad is not emptied and `state` does not change to showing.
    if (format == VexaAdFormat::Panel) {
        VexaAds::ShowPanel(true);
        return false;  // the game runs on under it
    }

    // The cached copy serves only when no loaded ad is there: an ad that is both loaded and cached
    // gets a plain `Show` and is emptied. A show from the cache leaves the marks as they are.
    const bool fromCache = ad.state != AdData::STATE_LOADED && ad.is_ad_cached;
    if (!fromCache && format == VexaAdFormat::Interstitial) {
        ad.SetEmpty();
    } else if (!fromCache) {
        for (const std::string_view stored : StoredWith(ad.type)) SetAdEmpty(ANY_KEY, stored);
    }
    VexaAds::Request(fromCache ? VexaAdRequest::ShowCached : VexaAdRequest::Show, *format);
    state = STATE_SHOWING_AD;
    return true;
}

void VexaAdsWrapper::HidePanelAd(bool show_animation) {
    Note("Hide panel ad");
    VexaAds::HidePanel(show_animation);
}

void VexaAdsWrapper::OnAdReport(const VexaAdsEvent& event) {
    // The event's id is the index into the table, so `All()` must stay in the order of the ids.
    const VexaAdsReport& report = VexaAdsReport::All()[event.id];
    const std::string_view type = TYPES[int(*report.format)];
    // A panel's error goes to `ReportLoad` as plain "error", not through `OnError`, so it never
    // ends a show with `AdCompleted`.
    const bool withMessage = report.happening == Happening::Error && type != AdData::TYPE_PANEL;
    Note(fmt::format("Event {} {}{}", InWords(type), HAPPENING_TEXTS[int(report.happening)],
                     withMessage ? " with message: " + event.data : ""));

    switch (report.happening) {
        case Happening::Loaded:
            for (const std::string_view stored : StoredWith(type)) SetAdLoaded(ANY_KEY, stored);
            Track(EVENT_LOADED, type);
            return ReportLoad(type);
        case Happening::Cached:
            for (const std::string_view stored : StoredWith(type)) SetAdCached(ANY_KEY, stored);
            return;
        case Happening::NoFill: SetAdEmpty(ANY_KEY, type); return ReportLoad(type, "nofill");
        case Happening::Error: return withMessage ? OnError(type, event.data) : ReportLoad(type, "error");
        // An opened ad counts as a show: after `MarkOpened` it falls through to the same tracking
        // as `Show`.
        case Happening::Opened: MarkOpened(type); [[fallthrough]];
        case Happening::Show: return Track(EVENT_SHOW, type, GetImpressionData(type));
        case Happening::Clicked:
        case Happening::Click: return Track(EVENT_CLICK, type);
        // Only raises the flag; the show is not finished until the closed report comes.
        case Happening::Completed: completed = true; return;
        case Happening::Closed: return FinishShow(type);
    }
}

/// It empties nothing: a load that has failed runs into the facade's time-out.
void VexaAdsWrapper::OnError(std::string_view type, const std::string& message) {
    // A message with the mark anywhere in it skips `AdCompleted`; `ReportLoad` gets the text
    // either way.
    if (!Contains(message, TIMEOUT_MARK)) AdCompleted(false);
    ReportLoad(type, message);
}

void VexaAdsWrapper::OnConversionModelUpdate() {
    Note("Conversion model updated");
    // The model is fetched from the client only if somebody listens.
    if (ConversionModelUpdatedEvent.ListenerCount() > 0)
        ConversionModelUpdatedEvent.Raise(VexaAds::GetConversionModel());
}

}  // namespace ombrelo
