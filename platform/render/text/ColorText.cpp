/*
 * Turns text into a colour by trying a table of names, whatever their case, before hexadecimal
 * digits; what fits neither gives nothing.
 */
#include "platform/render/text/ColorText.h"

#include <map>

#include "platform/base/Strings.h"

namespace engine {

std::optional<Color> ParseColor(std::string_view value) {
    static const std::map<std::string, std::uint32_t> NAMED{
        {"black", 0x000000},  {"blue", 0x0000ff}, {"green", 0x00a040}, {"grey", 0x808080},
        {"orange", 0xffa500}, {"red", 0xff0000},  {"white", 0xffffff}, {"yellow", 0xffff00}};
    if (const auto found = NAMED.find(ToLower(value)); found != NAMED.end()) return Rgb(found->second);

    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    std::uint32_t hex = 0;
    const char* end = value.data() + value.size();
    // Parsing stops at the first character that is no digit, so "#12345g" ends early and is
    // refused.
    if (std::from_chars(value.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
    // "#ff000080" shifts down to 0xff0000, and its low byte gives an alpha of 128 / 255.
    return value.size() == 7 ? Rgb(hex) : Rgb(hex >> 8, float(hex & 0xff) / 255);
}

}  // namespace engine
