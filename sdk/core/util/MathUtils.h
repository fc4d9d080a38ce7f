/// Numbers from texts that may have been written with either decimal separator.
#pragma once

#include <string_view>

namespace ombrelo {

/// A comma on its own is a decimal comma, so "1,000" is 1. A text that is no number is logged and gives the default.
class MathUtils {
public:
    static double ParseDouble(std::string_view double_string, double default_val);

    /// "NaN" gives the default too.
    static float ParseFloat(std::string_view float_string, float default_val);
};

}  // namespace ombrelo
