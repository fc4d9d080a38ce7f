/*
 * Formats colours and ids as rich text and tests e-mail addresses by one regular expression, with
 * no state but the compiled pattern.
 */
#include "sdk/club/account/AccountText.h"

#include <regex>

#include <fmt/format.h>

namespace ombrelo {

namespace {

constexpr const char* EMAIL_PATTERN =
    R"(^(([^<>()[\]\\.,;:\s@\"]+(\.[^<>()[\]\\.,;:\s@\"]+)*)|(".+"))@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\])|(([a-zA-Z\-0-9]+\.)+[a-zA-Z]{2,}))$)";

int Channel(float value) {
    // Clamping keeps each channel to two digits: 0.5 gives 127.5, rounded to 128 and printed as
    // 80, while 1.7 gives 255 and FF.
    return int(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

std::string ColorToHex(engine::Color color) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b),
                       Channel(color.a));
}

std::string PseudoIdText(const std::string& label, engine::Color color, const std::string& pseudoId) {
    return "<b>" + label + "</b> <color=#" + ColorToHex(color) + ">" + pseudoId + "</color>";
}

bool IsEmailAddress(const std::string& text) {
    // The pattern backtracks without end on long texts; no address is that long.
    if (text.size() > MAX_EMAIL_LENGTH) return false;
    // Compiled once, on the first text short enough to be tried.
    static const std::regex pattern(EMAIL_PATTERN);
    return std::regex_match(text, pattern);
}

}  // namespace ombrelo
