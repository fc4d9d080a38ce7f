/// How a language and a region write numbers and dates.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/culture/DateTime.h"

namespace engine {

class Culture {
public:
    /// The device's; American English if it tells none.
    static Culture Current();

    /// The common ones, always in the same order.
    static const std::vector<Culture>& All();

    /// From a locale such as "de_AT".
    explicit Culture(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }

    /// In lower case, such as "de".
    std::string Language() const;

    bool HasDecimalComma() const;

    /// These take the whole text, blanks around it aside, or give nothing. Every culture also reads ISO dates.
    std::optional<double> ParseNumber(std::string_view text) const;
    std::optional<DateTime> ParseDateTime(std::string_view text) const;

private:
    std::string m_name;
};

}  // namespace engine
