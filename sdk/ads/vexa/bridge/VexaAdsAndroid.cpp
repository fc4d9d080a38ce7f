/*
 * Turns the bridge's operations into calls on a Java object, building most method names from
 * tables or from the operation's own name. `InitNativeBridge` fetches that object and tells it
 * which methods of the named receiver take which reports. The other operations go through `Call`,
 * so they have an effect only after that.
 */
#include "sdk/ads/vexa/bridge/VexaAdsAndroid.h"

#include "platform/base/Strings.h"
#include "platform/java/Java.h"

namespace ombrelo {

using namespace engine;

namespace {

using enum VexaAdsEvent::eventId;

/// A Java method that is told the receiving methods of a run of reports.
struct Registration {
    const char* method;
    VexaAdsEvent::eventId first;
    // Defaults to `first`, so an entry that names one report registers a run of one.
    VexaAdsEvent::eventId last = first;
};

// Each run takes in both ends and every id between them, so the enum must keep a format's reports
// together and in the order in which the Java method expects their names.
constexpr Registration REGISTRATIONS[] = {
    {"setStaticEvents", INTERSTITIAL_LOADED, INTERSTITIAL_CACHED},
    {"setVideoInterstitialEvents", INTERSTITIAL_VIDEO_LOADED, INTERSTITIAL_VIDEO_CACHED},
    {"setVideoEvents", REWARDED_VIDEO_LOADED, REWARDED_VIDEO_CACHED},
    {"setPlayableEvents", PLAYABLE_LOADED, PLAYABLE_CACHED},
    {"setPanelEvents", PANEL_LOADED, PANEL_ERROR},
    {"setProductionAppIdRequest", PODUCTION_APP_ID_REQUEST},
    {"setConversionModelUpdate", CONVERSION_MODEL_UPDATE},
    {"setLoggedMessageEvent", LOGGED_MESSAGE},
};

// The Java method of a request is one of each, by `VexaAdRequest` and `VexaAdFormat`.
constexpr const char* REQUEST_NAMES[] = {"load", "show", "showCached"};
constexpr const char* FORMAT_NAMES[] = {"Interstitial", "InterstitialVideo", "RewardedVideo", "Playable", "Panel"};

}  // namespace

void VexaAdsAndroid::InitNativeBridge(const std::string& objectName) {
    if (!Java::available) return;
    m_activity = Java::CurrentActivity();
    m_context = Java::ApplicationContext(m_activity);
    m_nativeBridge = JavaObject::Class(ANDROID_NATIVE_BRIDGE_CLASS).CallStatic<JavaObject>("getInstance", m_activity);
    // A null object leaves the bridge unconnected, and `Call` goes on returning default values.
    if (!m_nativeBridge) return;

    for (const auto& [method, first, last] : REGISTRATIONS) {
        JavaArguments names{objectName};
        for (std::size_t id = first; id <= last; ++id) names.emplace_back(VexaAdsReport::All()[id].method);
        m_nativeBridge.Invoke(method, names, true);
    }
}

void VexaAdsAndroid::Set(std::string_view operation, const Value& value) {
    // Only the first letter changes: "SetDebugMode" becomes "setDebugMode". The name must not be
    // empty, as `substr(1)` would throw.
    const std::string method = ToLower(operation.substr(0, 1)).append(operation.substr(1));
    std::visit([&](const auto& given) { Call(method, given); }, value);
}

void VexaAdsAndroid::Request(VexaAdRequest request, VexaAdFormat format) {
    // `ShowCached` with the third format, for example, gives "showCachedRewardedVideo".
    const std::string method = std::string(REQUEST_NAMES[int(request)]) + FORMAT_NAMES[int(format)];
    format == VexaAdFormat::Panel ? Call(method, m_activity, m_context) : Call(method, m_context);
}

void VexaAdsAndroid::ShowPanel(bool animated, AdOffset offset) {
    // `Call` checks this too, but only after the Java offset below would have been created.
    if (!m_nativeBridge) return;
    const JavaObject javaOffset = JavaObject::New(JAVA_CLASS_AD_OFFSET);
    javaOffset.Set("x", offset.x);
    javaOffset.Set("y", offset.y);
    Call("showPanel", m_activity, m_context, animated, javaOffset);
}

std::optional<ConversionModel> VexaAdsAndroid::GetConversionModel() {
    return TryFromJson<ConversionModel>(Call<std::string>("getConversionModelJson"));
}

}  // namespace ombrelo
