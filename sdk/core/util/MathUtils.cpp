#include "sdk/core/util/MathUtils.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "sdk/core/util/CultureSearch.h"

namespace ombrelo {

using namespace engine;

namespace {

std::optional<Culture> s_cultureInfo;

std::optional<double> Parse(std::string_view text, std::string_view caller) {
    const auto logged = [caller](std::optional<double> number, std::string_view culture) {
        if (!number) Log::Info("{} parse failed with error: not a number in the culture {}", caller, culture);
        return number;
    };
    if (!Contains(text, ".") || !Contains(text, ",")) {
        return logged(ParseNumber<double>(ReplaceAll(text, ",", ".")), "invariant");
    }
    return ParseInAnyCulture(s_cultureInfo,
                             [&](const Culture& culture) { return logged(culture.ParseNumber(text), culture.Name()); });
}

}  // namespace

double MathUtils::ParseDouble(std::string_view double_string, double default_val) {
    return Parse(double_string, "ParseDouble").value_or(default_val);
}

float MathUtils::ParseFloat(std::string_view float_string, float default_val) {
    const std::optional<double> number = Parse(float_string, "ParseFloat");
    return number && !std::isnan(*number) ? float(*number) : default_val;
}

}  // namespace ombrelo
