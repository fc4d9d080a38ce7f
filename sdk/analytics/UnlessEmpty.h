/// For the fields of a report that are left out rather than sent empty.
#pragma once

#include <optional>
#include <string>

namespace ombrelo {

inline std::optional<std::string> UnlessEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

}  // namespace ombrelo
