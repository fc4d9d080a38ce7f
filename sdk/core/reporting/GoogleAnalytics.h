/// The legacy event facade. The games still call it, but their events go nowhere; only its country gate is in use.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ombrelo {

class GoogleAnalytics {
public:
    /// Whether outside analytics may collect. It takes a list of barred countries that does not name the player's.
    static bool CanSendEvent();

    static void TrackEvent(std::string_view /*category*/, std::string_view /*action*/, std::string_view /*label*/ = {},
                           int /*value*/ = 0) {}
    static void TrackPageview(std::string_view /*page*/) {}
    static void TrackGlobalSession() {}
    static std::optional<std::string> GenerateUserAgent() { return std::nullopt; }
};

}  // namespace ombrelo
