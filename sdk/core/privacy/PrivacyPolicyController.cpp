#include "sdk/core/privacy/PrivacyPolicyController.h"

#include "platform/base/Strings.h"
#include "platform/net/WebRequest.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/core/browser/VexaInAppBrowser.h"
#include "sdk/core/club/SubscriptionFacade.h"
#include "sdk/core/config/AppConfig.h"

namespace ombrelo {

namespace {

constexpr std::string_view CONNECTION_ERRORS[] = {"net::ERR_INTERNET_DISCONNECTED", "net::ERR_NAME_NOT_RESOLVED",
                                                  "net::ERR_CONNECTION_TIMED_OUT", "net::ERR_CONNECTION_ABORTED"};

VexaInAppBrowser& Browser() {
    return VexaInAppBrowser::Instance();
}

std::string PageOn(const std::string& host, const char* path) {
    return host.empty() ? "" : host + path;
}

}  // namespace

void PrivacyPolicyController::Show() {
    if (SubscriptionFacade::SubscriptionSceneOpened() || s_isOpen.exchange(true)) return;
    s_allowNavigation = AppConfig::settings && AppConfig::settings->allow_webview_navigation;

    StopWatchingLoad();
    Browser().BrowserClosedEvent.Remove(OnBrowserClosed);
    Browser().BrowserFinishedLoadingWithErrorEvent.Add(OnBrowserFinishedLoadingWithError);
    Browser().BrowserFinishedLoadingEvent.Add(OnBrowserFinishedLoading);
    Browser().BrowserClosedEvent.Add(OnBrowserClosed);

    const std::string url = GetPrivacyPolicyURL();
    engine::Network::reachable && !url.empty() ? Browser().OpenURL(url) : OpenOfflinePage();
}

std::string PrivacyPolicyController::GetPrivacyPolicyURL() {
    if (AppConfig::settings && !AppConfig::settings->privacy_policy_link.empty()) {
        return AppConfig::settings->privacy_policy_link;
    }
    const SdkSettings& settings = SdkSettings::current;
    switch (AppConfig::account) {
        case AppConfig::ACCOUNT_FENNOWICK: return PageOn(settings.fennowick_site_url, "/privacy_policy/embedded");
        case AppConfig::ACCOUNT_HARROWDALE: return settings.harrowdale_privacy_url;
        case AppConfig::ACCOUNT_QUILLMOOR: return PageOn(settings.quillmoor_site_url, "/privacy.html");
        default: return PageOn(settings.ombrelo_site_url, "/privacy_policy/embeded");
    }
}

void PrivacyPolicyController::OpenOfflinePage() {
    Browser().OpenLocalFile(OFFLINE_PAGE, {.navigation_enabled = true});
}

void PrivacyPolicyController::OnBrowserFinishedLoadingWithError(const std::string&, const std::string& error) {
    if (std::ranges::count(CONNECTION_ERRORS, error) == 0) return;
    Browser().CloseBrowser();
    OpenOfflinePage();
}

void PrivacyPolicyController::OnBrowserFinishedLoading(const std::string& url) {
    if (engine::Contains(url, "file:///")) return;
    StopWatchingLoad();
    Browser().SetDisplayOptions({.navigation_enabled = s_allowNavigation});
}

void PrivacyPolicyController::OnBrowserClosed() {
    Browser().BrowserClosedEvent.Remove(OnBrowserClosed);
    s_isOpen = false;
}

void PrivacyPolicyController::StopWatchingLoad() {
    Browser().BrowserFinishedLoadingWithErrorEvent.Remove(OnBrowserFinishedLoadingWithError);
    Browser().BrowserFinishedLoadingEvent.Remove(OnBrowserFinishedLoading);
}

}  // namespace ombrelo
