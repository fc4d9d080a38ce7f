/// The game's way to the consent notice, whichever connector fills the slot. With none, nothing is shown.
#pragma once

#include <functional>
#include <memory>

#include "platform/base/SharedEvent.h"

namespace ombrelo {

class IConsentPackageImplementation {
public:
    virtual ~IConsentPackageImplementation() = default;

    virtual bool CanShowSettingsPopup() = 0;

    /// May be raised on the Java side's thread.
    virtual engine::SharedEvent<bool>& OnCanShowSettingsValueChanged() = 0;

    virtual void ShowConsentPopup() = 0;
    virtual void ShowSettingsPopup() = 0;
};

class ConsentPackage {
public:
    using Handler = engine::SharedEvent<bool>::Handler;

    static void SetConsentPackageImplementation(std::shared_ptr<IConsentPackageImplementation> implementation) {
        s_impl = std::move(implementation);
    }

    static bool CanShowSettingsPopup() { return s_impl && s_impl->CanShowSettingsPopup(); }

    static void AddOnCanShowSettingsValueChanged(Handler handler) {
        if (s_impl) s_impl->OnCanShowSettingsValueChanged().Add(handler);
    }
    static void RemoveOnCanShowSettingsValueChanged(Handler handler) {
        if (s_impl) s_impl->OnCanShowSettingsValueChanged().Remove(handler);
    }
    static void ShowConsentPopup() {
        if (s_impl) s_impl->ShowConsentPopup();
    }
    static void ShowSettingsPopup() {
        if (s_impl) s_impl->ShowSettingsPopup();
    }

private:
    static inline std::shared_ptr<IConsentPackageImplementation> s_impl;
};

/// The tracking authorisation of other platforms. This one has none to ask for, so no callback is ever called.
class ATTRequest {
public:
    using ATTRequestResponse = std::function<void(const std::string& status)>;
    using ATTStatusResponse = ATTRequestResponse;

    static inline ATTRequestResponse att_request_response;
    static inline ATTStatusResponse att_status_response;

    static void Request(ATTRequestResponse callback) { att_request_response = std::move(callback); }
    static void GetStatus(ATTStatusResponse callback) { att_status_response = std::move(callback); }
};

}  // namespace ombrelo
