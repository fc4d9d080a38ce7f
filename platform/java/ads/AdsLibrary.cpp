/*
 * Builds the static methods of the ads bridge class as closures over one long-lived `Library`. The
 * application first registers the names of its receivers; later loads and shows go to a sample ad,
 * whose events are turned into messages to those names. Tables describe the full-screen formats,
 * so one function adds the methods of them all, while the panel has its own. The setters write
 * switches that the shows and reports read when they run.
 */
#include "platform/java/ads/AdsLibrary.h"

#include <algorithm>
#include <span>

#include "platform/host/ads/SampleAd.h"
#include "platform/host/ads/SampleAdTile.h"

namespace engine {

namespace {

using enum SampleAdEvent;
using enum SampleAdKind;

constexpr char BRIDGE_CLASS[] = "com.ombrelo.stagio.StagioBridge";
constexpr char OFFSET_CLASS[] = "com.ombrelo.ads.models.AdOffset";
constexpr char NETWORK[] = "VexaAds";
constexpr Vec2 PANEL_CORNER{1, 1};
constexpr Vec2 PANEL_SIZE{156, 168};

constexpr char CONVERSION_MODEL[] = R"({"name": "Sample", "keyword": "sample", "ad_type": "video", "levels": []})";

// A sample ad has no use for most settings, but each must come with its own type.
constexpr const char* INT_SETTINGS[] = {
    "setCacheIdleTimeout",   "setCacheFailedTimeout",  "setCacheHandleTimeout",     "setConnectionSpeedLimit",
    "setConnectionTimeout",  "setSpeedTestPacketSize", "setCacheStaticLimit",       "setCacheVideoLimit",
    "setCachePanelLimit",    "setCachedAdsQueueLimit", "interstitialVideoDuration", "setCampaignsInRowLimit",
    "setCreativeInRowLimit", "setGameInRowLimit",      "setCappingPerCampaign",     "setCappingPerCreative",
    "setCappingPerGame"};
// Each name is also the key of its switch in `m_switches`, so the names read elsewhere, such as a
// format's `cacheSwitch`, must match these exactly.
constexpr const char* BOOL_SETTINGS[] = {"setDebugMode",
                                         "setAutoCacheStaticState",
                                         "setAutoCacheVideoState",
                                         "setAutoCachePanelState",
                                         "setCachedAdsQueueState",
                                         "setCloseableVideo",
                                         "setCampaignCappingState",
                                         "setCreativeCappingState",
                                         "setGameCappingState",
                                         "setCampaignInRowCappingState",
                                         "setCreativeInRowCappingState",
                                         "setGameInRowCappingState",
                                         "setCampaignMaxLoadsCappingState",
                                         "setCreativeMaxLoadsCappingState",
                                         "setGameMaxLoadsCappingState",
                                         "setCampaignsCappedByAdType",
                                         "setCreativeCappedByAdType",
                                         "setGamesCappedByAdType",
                                         "setSingularEnabled",
                                         "setIsCappingEnabled"};
constexpr const char* TEXT_SETTINGS[] = {"setSpeedTestPacketUrl", "setVastUrl", "setInstallTrackingUrl",
                                         "setProductionAppId", "setPlatformName"};

/// Where one group of reports goes: the object's name, then those of its methods.
struct Receivers {
    JavaArguments names;

    // `index` counts the methods, not the object's name before them. With the names {"Ads",
    // "onLoad"}, index 0 sends to "onLoad", while index 1 gives 2 >= 2 and sends nothing. Before a
    // registration the list is empty, so every report is dropped.
    void Send(std::size_t index, std::string text = {}) const {
        if (index + 1 >= names.size()) return;
        Java::SendMessage(names[0].As<std::string>(), names[index + 1].As<std::string>(), std::move(text));
    }
};

struct Format {
    const char* name;  // what its "load", "show" and "showCached" methods end in
    const char* registration;
    SampleAdKind kind;
    const char* store;  // formats with the same one serve each other's ads
    const char* cacheSwitch;

    /// In the order of their receivers. A failed show goes to that of a failed load; that for "cached" comes last.
    std::span<const SampleAdEvent> events;
};

// The position of an event here is the index of its receiver, so a change of order sends reports
// to the wrong methods.
constexpr SampleAdEvent STILL_EVENTS[] = {Loaded, Opened, Clicked, Closed, NoFill, LoadFailed};
constexpr SampleAdEvent VIDEO_EVENTS[] = {Loaded, Opened, Closed, Completed, Clicked, NoFill, LoadFailed};
constexpr SampleAdEvent PANEL_EVENTS[] = {Loaded, Opened, Clicked, NoFill, LoadFailed};

// The two formats on "video" share one ad: what `loadInterstitialVideo` loads, `showRewardedVideo`
// can show. "Playable" has an ad of its own but shares their cache switch.
constexpr Format FULL_SCREEN_FORMATS[] = {
    {"Interstitial", "setStaticEvents", Still, "static", "setAutoCacheStaticState", STILL_EVENTS},
    {"InterstitialVideo", "setVideoInterstitialEvents", Video, "video", "setAutoCacheVideoState", VIDEO_EVENTS},
    {"RewardedVideo", "setVideoEvents", RewardedVideo, "video", "setAutoCacheVideoState", VIDEO_EVENTS},
    {"Playable", "setPlayableEvents", Video, "playable", "setAutoCacheVideoState", VIDEO_EVENTS},
};
constexpr Format PANEL{"Panel", "setPanelEvents", Still, "panel", "setAutoCachePanelState", PANEL_EVENTS};

// The methods hold `this` and references into the maps, so the one instance must stay where it is
// and outlive every call.
class Library {
public:
    JavaMethods methods;

    Library() {
        for (const Format& format : FULL_SCREEN_FORMATS) AddFullScreen(format);
        AddPanel();
        AddSettings();
        AddCampaigns();
        AddStart();
    }

private:
    // `emplace` keeps the first method of a name; a second one under that name would be ignored.
    void Add(const std::string& name, JavaMethod method) { methods.emplace(name, std::move(method)); }

    const Receivers& AddRegistration(const char* method) {
        // References to map elements stay valid as others are added, so the closures can keep this
        // one. Registering again replaces the names for reports still to come.
        Receivers& receivers = m_receivers[method];
        // Taking the whole argument list lets a registration carry any number of names, without a
        // check of their count.
        Add(method, [&receivers](const JavaArguments& names) { receivers.names = names; });
        return receivers;
    }

    // Keeps a reference to `format`, which must therefore be one of the constants above and not a
    // temporary.
    SampleAd::Listener ReporterOf(const Format& format) {
        return [this, &format](SampleAdEvent event) {
            const Receivers& receivers = m_receivers[format.registration];
            // A failed show looks for the place of `LoadFailed` and differs only in its text. For
            // "Interstitial" that is index 5, the sixth method name, with "SHOW_ERROR". An event
            // that the format does not list, such as `Completed` for a still, is not reported.
            const auto found = std::ranges::find(format.events, event == ShowFailed ? LoadFailed : event);
            const char* text = event == ShowFailed ? "SHOW_ERROR" : event == LoadFailed ? "LOAD_ERROR" : "";
            if (found != format.events.end()) receivers.Send(std::size_t(found - format.events.begin()), text);
            // The "cached" receiver is one past the listed events: index 6 for "Interstitial". A
            // switch that was never set reads false, so this second report needs the setter to
            // have been called.
            if (event == Loaded && m_switches[format.cacheSwitch]) receivers.Send(format.events.size());
        };
    }

    // Creates the ad on the first request for its name and returns the same one afterwards.
    SampleAd& StoreOf(const Format& format) { return m_stores.try_emplace(format.store, NETWORK).first->second; }

    void AddFullScreen(const Format& format) {
        AddRegistration(format.registration);
        SampleAd& ad = StoreOf(format);
        const SampleAd::Listener report = ReporterOf(format);
        const auto show = [this, &ad, report, kind = format.kind](bool cached) {
            // The switch is read at each show, so a change applies from the next one. A still
            // passes true whatever the switch says.
            ad.Show({kind, kind == Still || m_switches["setCloseableVideo"], cached}, report);
        };
        const std::string name = format.name;
        Add("load" + name, [&ad, report](JavaObject) { ad.Load(report); });
        Add("show" + name, [show](JavaObject) { show(false); });
        Add("showCached" + name, [show](JavaObject) { show(true); });
    }

    void AddPanel() {
        AddRegistration(PANEL.registration);
        SampleAd& ad = StoreOf(PANEL);
        const SampleAd::Listener report = ReporterOf(PANEL);
        Add("loadPanel", [&ad, report](JavaObject, JavaObject) { ad.Load(report); });
        Add("showPanel", [this, &ad, report](JavaObject, JavaObject, bool animated, JavaObject offset) {
            // Checked before the open panel, so a show without a loaded ad reports its failure
            // even while a panel is up.
            if (!ad.IsLoaded()) return report(ShowFailed);
            if (m_panel) return;
            // Throws for a null offset or for fields that are not ints, before a tile is created.
            const Vec2 shift(offset.Get<int>("x"), offset.Get<int>("y"));
            m_panel = SampleAdTile::Show(
                {"AdPanel", NETWORK, PANEL_CORNER, PANEL_SIZE, shift, animated, [report] { report(Clicked); }});
            report(Opened);
        });
        Add("hidePanel", [this](JavaObject, JavaObject, bool animated) {
            // Emptying the member first lets a later `showPanel` go ahead, and makes a second
            // `hidePanel` do nothing.
            if (const Ref<SampleAdTile> panel = std::exchange(m_panel, nullptr)) panel->Hide(animated);
        });
    }

    void AddSettings() {
        for (const char* name : INT_SETTINGS) Add(name, [](int) {});
        for (const char* name : TEXT_SETTINGS) Add(name, [](std::string) {});
        for (const char* name : BOOL_SETTINGS) Add(name, [this, name](bool on) { m_switches[name] = on; });
        Add("getIsCappingEnabled", [this] { return m_switches["setIsCappingEnabled"]; });
    }

    void AddCampaigns() {
        Add("addFilter", [this](std::string filter) {
            // A filter is kept once, however often it is added.
            if (std::ranges::count(m_filters, filter) == 0) m_filters.push_back(filter);
        });
        Add("removeFilter", [this](std::string filter) { std::erase(m_filters, filter); });
        Add("getFilters", [this] { return m_filters; });
        Add("setTargetAdCampaign", [this](std::string campaign) { m_targetCampaign = campaign; });
        Add("getTargetAdCampaign", [this] { return m_targetCampaign; });
    }

    void AddStart() {
        AddRegistration("setProductionAppIdRequest");
        const Receivers& model = AddRegistration("setConversionModelUpdate");
        const Receivers& log = AddRegistration("setLoggedMessageEvent");
        // The class is looked up when this is called, by which time the table is filled. The new
        // object has no methods of its own; calls through it must be static.
        Add("getInstance", [](JavaObject) { return JavaObject::New(BRIDGE_CLASS); });
        Add("init", [&model, &log](JavaObject) {
            log.Send(0, "Serving sample ads");
            // Sent without text; the model itself is read through `getConversionModelJson`.
            model.Send(0);
        });
        Add("getConversionModelJson", [] { return CONVERSION_MODEL; });
        Add("print", [&log](std::string tag, std::string message) { log.Send(0, tag + ": " + message); });
    }

    std::map<std::string, Receivers> m_receivers;
    std::map<std::string, SampleAd> m_stores;
    // Capping is the only switch that starts on.
    std::map<std::string, bool> m_switches{{"setIsCappingEnabled", true}};
    std::vector<std::string> m_filters;
    std::string m_targetCampaign;
    Ref<SampleAdTile> m_panel;
};

}  // namespace

std::vector<JavaClassDef> AdsLibrary() {
    // The definition takes a copy of the methods, but their closures still point into this
    // instance, so it is static.
    static Library library;
    return {{.name = BRIDGE_CLASS, .staticMethods = library.methods},
            {.name = OFFSET_CLASS, .fields = {{"x", 0}, {"y", 0}}}};
}

}  // namespace engine
