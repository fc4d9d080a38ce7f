/// Draws a new player into at most one A/B test and one of its variants, once and for good.
#pragma once

#include <string>

#include "platform/base/Event.h"

namespace ombrelo {

class ABTesting {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_INITIALIZING = 1;  // a first run that waits for the configuration
    static constexpr int STATE_ENABLED = 2;

    static constexpr const char* KEY_AB_TEST_ID = "ab_test_id";
    static constexpr const char* KEY_AB_TEST_VARIANT_ID = "ab_test_variant_id";
    static constexpr const char* KEY_AB_TEST_VARIANT_PARAMETERS = "ab_test_variant_parameters";

    static inline int test_id = 0;  // 0 is none
    static inline int variant_id = 0;
    static inline std::string variant_parameters;

    static inline engine::Event<int> OnStateChanged;

    static int State() { return s_state; }

    static void Init();

    /// For the app configuration, once it is applied.
    static void AssignTest();

private:
    static void SetState(int state);

    static inline int s_state = STATE_DISABLED;
};

}  // namespace ombrelo
