/// The account's texts: its user id with a colour, and the test of a feedback address.
#pragma once

#include <string>

#include "platform/base/Math.h"

namespace ombrelo {

/// Eight hexadecimal digits, RRGGBBAA.
std::string ColorToHex(engine::Color color);

/// "<b>label</b> <color=#RRGGBBAA>id</color>".
std::string PseudoIdText(const std::string& label, engine::Color color, const std::string& pseudoId);

/// Longer addresses than this are refused before the pattern is tried.
constexpr std::size_t MAX_EMAIL_LENGTH = 254;

bool IsEmailAddress(const std::string& text);

}  // namespace ombrelo
