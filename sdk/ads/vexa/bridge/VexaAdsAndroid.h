/// The bridge to the studio's Java ads library. Until it is connected it drops every call; it catches nothing.
#pragma once

#include "platform/java/JavaObject.h"
#include "sdk/ads/vexa/bridge/InterfaceNativeBridge.h"

namespace ombrelo {

// Each operation is a thin call by method name through `Call`, which holds the one check for a
// connected bridge. `InitNativeBridge` fills the three Java objects, and the activity and context
// it stores are passed along to the methods that need them.
class VexaAdsAndroid final : public InterfaceNativeBridge {
public:
    static constexpr const char* ANDROID_NATIVE_BRIDGE_CLASS = "com.ombrelo.stagio.StagioBridge";
    static constexpr const char* JAVA_CLASS_AD_OFFSET = "com.ombrelo.ads.models.AdOffset";

    void InitNativeBridge(const std::string& objectName) override;
    void Init() override { Call("init", m_context); }
    void Set(std::string_view operation, const Value& value) override;

    void Request(VexaAdRequest request, VexaAdFormat format) override;
    void ShowPanel(bool animated, AdOffset offset) override;
    void HidePanel(bool animated) override { Call("hidePanel", m_activity, m_context, animated); }

    std::vector<std::string> GetFilters() override { return Call<std::vector<std::string>>("getFilters"); }
    std::string GetTargetAdCampaign() override { return Call<std::string>("getTargetAdCampaign"); }
    std::optional<ConversionModel> GetConversionModel() override;
    // Answers true while unconnected, where `Call` alone would give false; hence its own check in
    // front.
    bool GetIsCappingEnabled() const { return !m_nativeBridge || Call<bool>("getIsCappingEnabled"); }

    void Print(const std::string& tag, const std::string& message) override { Call("print", tag, message); }

private:
    // Without a bridge the result is a value-initialised `Result`: an empty string or list, false,
    // or nothing for void. The Java method is found by name and arguments at run time, so a
    // misspelt name still compiles.
    template <class Result = void, class... Args>
    Result Call(const std::string& method, const Args&... args) const {
        return m_nativeBridge ? m_nativeBridge.CallStatic<Result>(method, args...) : Result();
    }

    engine::JavaObject m_nativeBridge;
    engine::JavaObject m_activity;
    engine::JavaObject m_context;
};

}  // namespace ombrelo
