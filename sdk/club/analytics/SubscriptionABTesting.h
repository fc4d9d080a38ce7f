/// For a game that ties the club to an A/B test: reports once that the player is in it.
#pragma once

#include "sdk/core/config/ABTesting.h"

namespace ombrelo {

class SubscriptionABTesting {
public:
    static constexpr int NO_TEST = -1;

    static inline int AB_TEST_ID = NO_TEST;
    static inline std::string AB_TEST_INIT_EVENT_SAVE_ID;  // the saved key that remembers the report

    /// On every change of the A/B state, with whether a test is now assigned.
    static inline engine::Event<bool> OnInitialized;

    static void AutoInit();
    static void Setup(int testId, std::string saveKey);

    static int ABVariant() { return ABTesting::variant_id; }
    static bool IsInitialized() { return ABTesting::State() == ABTesting::STATE_ENABLED; }
    static bool TestEnabled() { return AB_TEST_ID != NO_TEST && AB_TEST_ID == ABTesting::test_id; }

private:
    static void TrackSubscriptionABTestOnce();
};

}  // namespace ombrelo
