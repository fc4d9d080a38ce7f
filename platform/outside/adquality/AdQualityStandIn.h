/// Stands in for the ad-quality SDK: it records what it is given, sends nothing, and answers from its own thread.
#pragma once

#include "platform/base/Workers.h"
#include "platform/outside/adquality/IronSourceAdQuality.h"

namespace engine {

/// Takes any key of letters, digits, "-" and "_", once.
class AdQualityStandIn final : public IronSourceAdQuality {
public:
    static AdQualityStandIn& Installed() { return dynamic_cast<AdQualityStandIn&>(*instance); }

    /// Off, it behaves like an SDK that cannot reach its server.
    bool answers = true;

    std::optional<bool> consent;
    std::string appKey;
    std::optional<ISAdQualityConfig> config;

    void SetUserConsent(bool given) override { consent = given; }
    void Initialize(const std::string& key, const ISAdQualityConfig& given) override;

private:
    Workers m_thread;
};

}  // namespace engine
