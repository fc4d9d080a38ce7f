/// A link button on the club's screens, beside a `Button`.
#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/Elements.h"

namespace ombrelo {

/// Only web addresses (http and https) are ever opened; anything else is refused with a warning.
class URLLink : public engine::Component {
public:
    std::string url;
    std::string apple_url;           // for other stores' builds
    std::string google_url;          // takes the place of `url` where set
    std::string amazon_url;          // for other stores' builds
    bool openInBrowser = false;      // the device's browser rather than the one in the app
    bool parentalGateCheck = false;  // a parent must pass the gate first, unless signed in

    /// Signed out behind the gate, the page opens in the app's browser and as `url` stands.
    void OnClickURLLink();
    void OpenInAppURL() const;

private:
    void OnCreate() override;
};

namespace club {

/// "Read our privacy policy and terms of use": the privacy page in the app's browser, behind the gate while nobody is
/// signed in.
void AddPrivacyLink(engine::UiNode parent);

}  // namespace club

}  // namespace ombrelo
