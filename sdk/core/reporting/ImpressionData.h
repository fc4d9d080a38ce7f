/// What one shown ad has earned.
#pragma once

#include <string>

namespace ombrelo {

struct ImpressionData {
    std::string impression_id;
    std::string ad_placement;
    std::string ad_platform;
    std::string ad_source;
    std::string ad_unit_id;
    std::string ad_unit_name;
    std::string ad_format;
    std::string currency;
    double value = 0;
};

}  // namespace ombrelo
