/// Which deep links the application accepts, and how a link is taken apart.
#pragma once

#include <map>

#include "platform/net/Url.h"

namespace ombrelo {

constexpr const char* DEEP_LINK_SCHEME = "stagiodl";
constexpr const char* DEEP_LINK_PLATFORM = "android";

struct DeepLinkData {
    bool enabled = true;
    std::string scheme = DEEP_LINK_SCHEME;
    std::string authority;
    std::string route;

    /// Exactly, but for slashes at the ends of the route.
    bool Equals(const engine::Url& uri) const;
};

struct DeepLinkConfigObject {
    struct PlatformDeepLinkData {
        bool enabled = true;
        std::string platform = DEEP_LINK_PLATFORM;
        std::vector<DeepLinkData> deep_links;
    };

    /// What the application's package declares; the router goes by the links alone.
    std::string scheme = DEEP_LINK_SCHEME;
    std::string authority = "mylink";

    std::vector<PlatformDeepLinkData> platform_deep_link_data;
};

/// Values by name, still escaped.
using DeepLinkQuery = std::map<std::string, std::string>;

class UriExtensions {
public:
    /// The host, with the port unless that is the scheme's usual one.
    static std::string Authority(const engine::Url& uri);

    /// Whether the path is `route`, slashes at the ends of both aside.
    static bool HasRoute(const engine::Url& uri, std::string_view route);

    /// Without the parameters that have no value. Nothing if a name comes twice.
    static std::optional<DeepLinkQuery> ParseQueryString(const engine::Url& uri);
};

}  // namespace ombrelo
