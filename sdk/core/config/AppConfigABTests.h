/// The A/B tests of the app configuration.
#pragma once

#include <string>
#include <vector>

namespace ombrelo {

struct AppConfigABTestVariant {
    int variant_id = 0;
    std::string parameters;  // passed to the game unchanged

    void Fields(auto& f) {
        f("variant_id", variant_id);
        f("parameters", parameters);
    }
};

struct AppConfigABTest {
    int test_id = 0;
    double percentage = 0;          // the share of new players, from 0 to 1
    std::string enabled_countries;  // "ALL", or codes separated by ";"
    std::vector<AppConfigABTestVariant> variants;

    void Fields(auto& f) {
        f("test_id", test_id);
        f("percentage", percentage);
        f("enabled_countries", enabled_countries);
        f("variants", variants);
    }
};

struct AppConfigABTests {
    std::string enabled_countries;  // the draw goes by each test's own
    std::vector<AppConfigABTest> tests;

    void Fields(auto& f) {
        f("enabled_countries", enabled_countries);
        f("tests", tests);
    }
};

}  // namespace ombrelo
