#include "platform/net/Url.h"

#include <cctype>

#include <fmt/core.h>
#include <uriparser/Uri.h>

#include "platform/base/Strings.h"

namespace engine {

namespace {

constexpr std::string_view UNRESERVED_MARKS = "-._~";
constexpr std::string_view ALL_MARKS = "-._~:/?#[]@!$&'()*+,;=%";

/// The library's own escaping stops at a zero byte and cannot be told what to keep.
std::string EscapeAllBut(std::string_view text, std::string_view keptMarks) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((isascii(byte) && std::isalnum(byte)) || keptMarks.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

std::string TextOf(const UriTextRangeA& range) {
    return range.first ? std::string(range.first, range.afterLast) : std::string();
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    Url url{.text = EscapeAllBut(Trim(text), ALL_MARKS)};
    UriUriA uri;
    if (uriParseSingleUriA(&uri, url.text.c_str(), nullptr) != URI_SUCCESS) return std::nullopt;

    url.scheme = ToLower(TextOf(uri.scheme));
    url.host = ToLower(TextOf(uri.hostText));
    url.port = TextOf(uri.portText);
    for (const UriPathSegmentA* segment = uri.pathHead; segment; segment = segment->next) {
        url.path += '/' + TextOf(segment->text);
    }
    if (uri.query.first) url.query = TextOf(uri.query);
    url.fragment = TextOf(uri.fragment);
    uriFreeUriMembersA(&uri);

    if (url.scheme.empty()) return std::nullopt;
    return url;
}

std::string EscapeUrl(std::string_view text) {
    return EscapeAllBut(text, UNRESERVED_MARKS);
}

std::string UnescapeUrl(std::string_view text) {
    std::string plain(text);
    plain.resize(std::size_t(uriUnescapeInPlaceA(plain.data()) - plain.data()));
    return plain;
}

std::string JoinQuery(const NamedValues& values) {
    std::vector<std::string> parts;
    for (const auto& [name, value] : values) parts.push_back(EscapeUrl(name) + '=' + EscapeUrl(value));
    return Join(parts, "&");
}

}  // namespace engine
