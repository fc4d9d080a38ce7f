/*
 * Turns a press on a button into an opened page, in the app's browser or the device's. OnCreate
 * ties the component to the Button on its own object, OnClickURLLink picks the route, and
 * OpenInApp parses the address before the app's browser gets it.
 */
#include "sdk/club/navigation/URLLink.h"

#include "platform/base/Log.h"
#include "platform/host/OutsideLinks.h"
#include "platform/net/Url.h"
#include "platform/ui/controls/Button.h"
#include "sdk/club/account/AuthenticationData.h"
#include "sdk/club/gate/SubscriptionParentalGateScreen.h"
#include "sdk/club/kit/Widgets.h"
#include "sdk/core/browser/VexaInAppBrowser.h"
#include "sdk/core/privacy/PrivacyPolicyController.h"

namespace ombrelo {

using namespace engine;

namespace {

void OpenInApp(const std::string& address) {
    const std::optional<Url> link = Url::Parse(address);
    if (!link || !link->IsWeb()) return Log::Warning("Cannot open the link {}", address);
    VexaInAppBrowser::Instance().OpenURL(link->text);
}

}  // namespace

void URLLink::OnCreate() {
    GetObject().Require<Button>().OnClick.Subscribe(this, &URLLink::OnClickURLLink);
}

void URLLink::OnClickURLLink() {
    if (parentalGateCheck && !AuthenticationData::signed_in()) {
        // The lambda holds its own copy of the address, so it does not need this component once
        // the gate is passed.
        return SubscriptionParentalGateScreen::Guard([address = url] { OpenInApp(address); });
    }
    // This overwrites `url` itself, so later presses use the new address too.
    if (!google_url.empty()) url = google_url;
    openInBrowser ? void(OutsideLinks::Open(url)) : OpenInAppURL();
}

void URLLink::OpenInAppURL() const {
    OpenInApp(url);
}

namespace club {

void AddPrivacyLink(UiNode parent) {
    auto& link =
        AddTextButton(parent, "PrivacyLink", "privacy_policy_and_terms_v2", CAPTION).GetObject().Add<URLLink>();
    link.url = PrivacyPolicyController::GetPrivacyPolicyURL();
    link.parentalGateCheck = true;
}

}  // namespace club

}  // namespace ombrelo
