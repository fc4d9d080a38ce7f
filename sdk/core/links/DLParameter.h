/// From the text of a link's parameter to the type that a routed method takes.
///
/// A parameter is a text, a bool, a number, a date, an enumeration, or a vector of those, whose parts are set off by
/// ";". An enumeration tells its names through a function beside it: `std::map<std::string, Size> DLNames(Size)`.
#pragma once

#include <stdexcept>

#include "platform/base/Strings.h"
#include "platform/culture/Culture.h"

namespace ombrelo {

/// Throws `std::invalid_argument`. Fractions and dates are read in the device's culture.
template <class T>
T ConvertParameter(const std::string& text) {
    std::optional<T> value;
    if constexpr (std::is_same_v<T, std::string>) {
        value = text;
    } else if constexpr (std::is_same_v<T, bool>) {
        const std::string word = engine::ToLower(engine::Trim(text));
        if (word == "true" || word == "false") value = word == "true";
    } else if constexpr (std::is_integral_v<T>) {
        value = engine::ParseNumber<T>(text);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = engine::Culture::Current().ParseNumber(text);
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        value = engine::Culture::Current().ParseDateTime(text);
    } else if constexpr (std::is_enum_v<T>) {
        const auto names = DLNames(T());
        if (const auto named = names.find(text); named != names.end()) return named->second;
        value = T(ConvertParameter<std::underlying_type_t<T>>(text));
    } else {
        value.emplace();
        for (const std::string& part : engine::Split(text, ';')) {
            value->push_back(ConvertParameter<typename T::value_type>(part));
        }
    }
    if (!value) throw std::invalid_argument("'" + text + "' is not a value of that type");
    return *value;
}

}  // namespace ombrelo
