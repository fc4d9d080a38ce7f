/// The seam between the own-ads client and the platform's ads library. Main thread only.
#pragma once

#include <functional>
#include <variant>

#include "sdk/ads/AdRecords.h"
#include "sdk/ads/vexa/ConversionModel.h"
#include "sdk/ads/vexa/VexaAdsEvent.h"

namespace ombrelo {

enum class VexaAdRequest { Load, Show, ShowCached };

/// An operation that a platform does not override does nothing.
class InterfaceNativeBridge {
public:
    using Value = std::variant<bool, int, std::string>;
    using EventCallbackDelegate = std::function<void(const std::string& text)>;

    virtual ~InterfaceNativeBridge() = default;

    /// Connects, and has the library send its reports to the object of that name.
    virtual void InitNativeBridge(const std::string& /*objectName*/) {}
    virtual void Init() {}

    /// For a platform whose library calls back instead.
    virtual void SetEventCallback(VexaAdsEvent::eventId, EventCallbackDelegate) {}

    /// Any operation that takes one value and gives none, by its name: "SetDebugMode", "AddFilter".
    virtual void Set(std::string_view /*operation*/, const Value&) {}

    /// The panel is only loaded with this.
    virtual void Request(VexaAdRequest, VexaAdFormat) {}
    virtual void ShowPanel(bool /*animated*/, AdOffset) {}
    virtual void HidePanel(bool /*animated*/) {}

    virtual std::vector<std::string> GetFilters() { return {}; }
    virtual std::string GetTargetAdCampaign() { return {}; }
    virtual std::optional<ConversionModel> GetConversionModel() { return std::nullopt; }

    virtual void InitSharedData(const std::string& /*suiteName*/) {}
    virtual void Print(const std::string& /*tag*/, const std::string& /*message*/) {}
    virtual void TrackInstall() {}
};

/// For a platform without the library.
class VexaAdsDummy final : public InterfaceNativeBridge {};

/// Where an iOS port begins: it only keeps the callbacks.
class VexaAdsIOS final : public InterfaceNativeBridge {
public:
    static inline std::array<EventCallbackDelegate, VexaAdsEvent::ID_COUNT> callbacks;

    void SetEventCallback(VexaAdsEvent::eventId id, EventCallbackDelegate callback) override {
        callbacks[id] = std::move(callback);
    }
};

}  // namespace ombrelo
