/*
 * Compares a parsed link with a configured one and splits its query into named values. The manager
 * uses the comparison first to accept a link and the route test again to choose a method, so both
 * share one rule for slashes.
 */
#include "sdk/core/links/DeepLinkConfig.h"

#include <algorithm>
#include <cctype>

#include "platform/base/Strings.h"

namespace ombrelo {

using namespace engine;

namespace {

std::string_view TrimSlashes(std::string_view path) {
    // For a path of slashes alone the search finds nothing, and the minimum caps the removal at
    // the whole length, leaving an empty view.
    path.remove_prefix(std::min(path.find_first_not_of('/'), path.size()));
    return path.substr(0, path.find_last_not_of('/') + 1);
}

bool IsParameterName(std::string_view name) {
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, allowed);
}

}  // namespace

bool DeepLinkData::Equals(const Url& uri) const {
    return scheme == uri.scheme && authority == UriExtensions::Authority(uri) && UriExtensions::HasRoute(uri, route);
}

std::string UriExtensions::Authority(const Url& uri) {
    const std::string_view usualPort = uri.scheme == "http" ? "80" : uri.scheme == "https" ? "443" : "";
    return uri.port.empty() || uri.port == usualPort ? uri.host : uri.host + ':' + uri.port;
}

bool UriExtensions::HasRoute(const Url& uri, std::string_view route) {
    return TrimSlashes(uri.path) == TrimSlashes(route);
}

// By hand: the standard library's regular expressions recurse for each character, so a long link would crash.
std::optional<DeepLinkQuery> UriExtensions::ParseQueryString(const Url& uri) {
    // The path "/shop" with the query "a=1?b=2" becomes "/shop&a=1&b=2"; the loop skips the first
    // piece, the path.
    const std::vector<std::string> pieces = Split(uri.path + '&' + ReplaceAll(uri.query.value_or(""), "?", "&"), '&');
    DeepLinkQuery query;
    for (auto piece = pieces.begin() + 1; piece != pieces.end(); ++piece) {
        const std::size_t equals = piece->find('=');
        if (equals == std::string::npos || equals + 1 == piece->size()) continue;
        const std::string name = piece->substr(0, equals);
        // A malformed name is skipped, while a repeated good one rejects the whole query.
        if (IsParameterName(name) && !query.emplace(name, piece->substr(equals + 1)).second) return std::nullopt;
    }
    return query;
}

}  // namespace ombrelo
