/// Drives the outside consent SDK: makes its notice where the configuration asks for consent, and shows it once ready.
#pragma once

#include <atomic>

#include "platform/base/SharedEvent.h"
#include "platform/outside/consent/ACNotice.h"
#include "platform/scene/Routine.h"

namespace ombrelo::sfbx {

/// Called on the main thread, apart from the outside SDK's callbacks.
class SFBXWrapper final : private engine::ISDKCallbackListener {
public:
    engine::SharedEvent<bool> OnCanShowSettingsValueChanged;

    static SFBXWrapper& Instance();

    /// Only the first call does anything.
    void Init();

    /// The notice is ready, or was found not to be needed.
    bool Initialized() const { return m_noticeInitialized; }

    /// Despite its name, true where consent is requested.
    bool CountryNotRequested() const { return m_countryNotRequested; }

    bool ConsentCollected() const;
    bool CanShowSettingsPopup() const { return ConsentCollected() && CanRequestInCurrentCountry(); }
    static bool CanRequestInCurrentCountry();

    bool TryShowConsentPopup() const;
    bool TryShowSettingsPopup() const;

private:
    engine::Routine Start();
    void MarkInitialized();
    std::shared_ptr<engine::ACNotice> Notice() const;

    void onReadyOnSuccess() override;
    void onReadyOnError(const std::string& error) override;

    mutable std::mutex m_noticeMutex;
    std::shared_ptr<engine::ACNotice> m_notice;
    std::atomic<bool> m_noticeInitialized = false;
    std::atomic<bool> m_countryNotRequested = false;
    std::atomic<bool> m_lastCanShowValue = false;
    bool m_initCalled = false;
};

}  // namespace ombrelo::sfbx
