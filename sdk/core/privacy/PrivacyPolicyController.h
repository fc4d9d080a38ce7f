/// Shows the privacy policy in the in-app browser: the online page, or the one among the assets when that cannot be
/// reached.
#pragma once

#include <atomic>
#include <string>

namespace ombrelo {

class PrivacyPolicyController {
public:
    static constexpr const char* OFFLINE_PAGE = "PrivacyPolicy/PrivacyPolicyNoWifi.html";

    /// Does nothing while the page or a club scene is open. Main thread only.
    static void Show();

    /// The configuration's, else the publisher's; empty when the settings give that no host.
    static std::string GetPrivacyPolicyURL();

private:
    static void OpenOfflinePage();

    // On the Java side's thread.
    static void OnBrowserFinishedLoadingWithError(const std::string& url, const std::string& error);
    static void OnBrowserFinishedLoading(const std::string& url);
    static void OnBrowserClosed();
    static void StopWatchingLoad();

    static inline std::atomic<bool> s_isOpen = false;

    /// Noted as the page opens, since the configuration belongs to the main thread.
    static inline std::atomic<bool> s_allowNavigation = false;
};

}  // namespace ombrelo
