/*
 * Plays the ad SDK's part with sample ads. Loads and shows go to the `SampleAd` of the format,
 * whose events come back to `Report`; that looks them up in `REPORTS` and raises the matching
 * `onAdEvent` calls. An interstitial or video that opens also yields an impression record, which
 * is handed to the listener through `m_thread`. A banner must be loaded before it is displayed,
 * because loading also fills in the tile's definition.
 */
#include "platform/outside/ironsource/IronSourceStandIn.h"

namespace engine {

namespace {

using enum IronSourceEvent;
using enum SampleAdEvent;

constexpr double REVENUE = 0.0125;                                     // dollars
constexpr Vec2 BANNER_SIZES[] = {{400, 100}, {400, 140}, {640, 120}};  // by `BannerSize`

// One row of the translation. `byFormat` is indexed by `Format`, and entries left out are empty,
// so that format raises nothing: a banner has no event for `Closed`.
struct Reporting {
    SampleAdEvent cause;
    std::optional<IronSourceEvent> byFormat[3];
    int errorCode = 0;
    const char* errorText = "";
};

// Matching rows are raised from top to bottom, and a cause may have several. `Opened` gives an
// interstitial `InterstitialOpened` and then `InterstitialShowSucceeded`, but a video only
// `VideoOpened`.
constexpr Reporting REPORTS[] = {
    {Loaded, {InterstitialReady, VideoReady, BannerLoaded}},
    {NoFill, {InterstitialLoadFailed, VideoLoadFailed, BannerLoadFailed}, 1, "There is no ad to be had"},
    {LoadFailed, {InterstitialLoadFailed, VideoLoadFailed, BannerLoadFailed}, 2, "The ad could not be loaded"},
    {ShowFailed, {InterstitialShowFailed, VideoShowFailed}, 3, "The ad could not be shown"},
    {Opened, {InterstitialOpened, VideoOpened}},
    {Opened, {InterstitialShowSucceeded}},
    {Clicked, {InterstitialClicked, VideoClicked, BannerClicked}},
    {Completed, {std::nullopt, VideoRewarded}},
    {Closed, {InterstitialClosed, VideoClosed}},
};

}  // namespace

std::shared_ptr<IronSource> IronSource::Agent = std::make_shared<IronSourceStandIn>();

void IronSourceStandIn::setSegment(const IronSourceSegment& given) {
    segment = given;
    setup.emplace_back("segment");
}

void IronSourceStandIn::init(const std::string& key) {
    appKey = key;
    setup.emplace_back("init");
    // Posted, so that the handlers are not called from within `init`. `onInitializationCompleted`
    // comes before the segment.
    MainThread::Post([this] {
        onInitializationCompleted.Raise();
        onSegmentReceived.Raise("Sample");
    });
}

void IronSourceStandIn::loadBanner(BannerSize size, BannerPosition position) {
    m_bannerDef = {.name = "AdBanner",
                   .network = NETWORK,
                   .corner = {0.5f, position == BannerPosition::Top ? 1 : 0},
                   .size = BANNER_SIZES[std::size_t(size)],
                   .onClick = [this] { Report(Banner, Clicked); }};
    Load(Banner);
}

void IronSourceStandIn::displayBanner() {
    // Does nothing before the load has succeeded or while a tile is held, so repeated calls do not
    // stack tiles.
    if (m_ads[Banner].IsLoaded() && !m_banner) m_banner = SampleAdTile::Show(m_bannerDef);
}

void IronSourceStandIn::hideBanner() {
    // `m_banner` is already null when `Hide` runs, so the next `displayBanner` can make a new
    // tile.
    if (m_banner) std::exchange(m_banner, nullptr)->Hide(false);
}

void IronSourceStandIn::Load(Format format) {
    m_ads[format].Load([this, format](SampleAdEvent event) { Report(format, event); });
}

void IronSourceStandIn::Show(Format format, const std::string& placement) {
    const SampleAdKind kind = format == Video ? SampleAdKind::RewardedVideo : SampleAdKind::Still;
    // The placement is captured by value, since the caller's string may be gone by the time the ad
    // reports.
    m_ads[format].Show({kind}, [this, format, placement](SampleAdEvent event) {
        Report(format, event);
        if (event == Opened) ReportImpression(format, placement);
    });
}

void IronSourceStandIn::Report(Format format, SampleAdEvent cause) {
    // Goes on after a match, because a cause may have a second row.
    for (const Reporting& report : REPORTS) {
        const std::optional<IronSourceEvent> event = report.byFormat[format];
        if (report.cause == cause && event) onAdEvent.Raise(*event, {report.errorCode, report.errorText});
    }
}

void IronSourceStandIn::ReportImpression(Format format, const std::string& placement) {
    // Without a listener the counter stands still too, so the first record handed out is
    // "auction-1".
    if (!m_impressionListener) return;
    const IronSourceImpressionData record{.auctionId = "auction-" + std::to_string(++m_auctions),
                                          .placement = placement,
                                          .adNetwork = "Sample & Friends",
                                          .instanceId = "1",
                                          .instanceName = "Sample",
                                          .adUnit = format == Video ? "rewarded_video" : "interstitial",
                                          .revenue = REVENUE};
    // The job holds its own copies of the listener and the record, so it reads no member that
    // another thread may be changing.
    m_thread.Queue([listener = m_impressionListener, record] { listener(record); });
}

}  // namespace engine
