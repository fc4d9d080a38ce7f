/// The client of the studio's own ads library. It decides nothing, and catches nothing. Main thread only.
#pragma once

#include "platform/base/Future.h"
#include "platform/java/Java.h"
#include "platform/scene/Object.h"
#include "sdk/ads/vexa/bridge/InterfaceNativeBridge.h"

namespace ombrelo {

/// The component only gives the library an object to send its reports to; it stands on the SDK root.
class VexaAds final : public engine::Component, public engine::JavaMessageReceiver {
public:
    static inline engine::Ref<VexaAds> instance;

    static engine::Event<const VexaAdsEvent&>& On(VexaAdsEvent::eventId id) { return s_events[id]; }

    /// Throws without an `instance`. Settings count only after it.
    static void InitNativeBridge();

    /// Requests for ads count only after it.
    static void Init();
    static bool is_initialized() { return s_initializationCompletion.IsDone(); }

    /// A setting, by the name of its operation: "SetDebugMode".
    static void Set(std::string_view operation, const InterfaceNativeBridge::Value& value);
    static void initSharedData(const std::string& suiteName) { Bridge().InitSharedData(suiteName); }

    static void Request(VexaAdRequest request, VexaAdFormat format);
    static void ShowPanel(bool animated);
    static void HidePanel(bool animated);

    /// These five wait for `Init`, and are then done in the order in which they were asked.
    static void AddFilter(const std::string& filter) { SetWhenReady("AddFilter", filter); }
    static void RemoveFilter(const std::string& filter) { SetWhenReady("RemoveFilter", filter); }
    static void SetTargetAdCampaign(const std::string& id) { SetWhenReady("SetTargetAdCampaign", id); }
    static engine::Future<std::vector<std::string>> GetFilters();
    static engine::Future<std::string> GetTargetAdCampaign();

    static std::optional<ConversionModel> GetConversionModel() { return Bridge().GetConversionModel(); }
    static void Print(const std::string& tag, const std::string& message) { Bridge().Print(tag, message); }
    static void TrackInstall() { Bridge().TrackInstall(); }

    bool OnJavaMessage(std::string_view method, const std::string& text) override;

private:
    static InterfaceNativeBridge& Bridge();
    static void SetWhenReady(std::string_view operation, const std::string& text);

    template <class T>
    static engine::Future<T> GetWhenReady(T (InterfaceNativeBridge::*get)());

    void OnCreate() override;

    static inline engine::Future<bool> s_initializationCompletion;
    static inline std::array<engine::Event<const VexaAdsEvent&>, VexaAdsEvent::ID_COUNT> s_events;
};

}  // namespace ombrelo
