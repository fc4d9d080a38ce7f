/// Colours that are written as text.
#pragma once

#include <optional>
#include <string_view>

#include "platform/base/Math.h"

namespace engine {

/// "#RRGGBB", "#RRGGBBAA" or one of a few names such as "red".
std::optional<Color> ParseColor(std::string_view value);

}  // namespace engine
