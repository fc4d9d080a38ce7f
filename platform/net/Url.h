/// Web addresses and links: taking them apart, and escaping what goes into them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Names and values in order, as in a query, a form or the headers of a request.
using NamedValues = std::vector<std::pair<std::string, std::string>>;

/// The parts of an absolute URI, still escaped.
struct Url {
    std::string text;    // the whole
    std::string scheme;  // in lower case
    std::string host;    // in lower case
    std::string port;
    std::string path;                  // empty, or with its leading "/"
    std::optional<std::string> query;  // without the "?"
    std::string fragment;

    /// Nothing unless it is an absolute URI. Blanks and other characters that no URI may hold are escaped first.
    static std::optional<Url> Parse(std::string_view text);

    /// Whether it is an `http` or `https` address with a host.
    bool IsWeb() const { return (scheme == "http" || scheme == "https") && !host.empty(); }
};

/// Percent-escapes all but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);
std::string UnescapeUrl(std::string_view text);

/// "a=1&b=2", escaped.
std::string JoinQuery(const NamedValues& values);

}  // namespace engine
