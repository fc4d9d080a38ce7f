/*
 * Sends the A/B sub-event once for each saved key, when the game's test is the assigned one and is
 * enabled. Setup may run before or after the A/B state arrives, so both paths end in the same
 * attempt, and an attempt that comes too early saves nothing.
 */
#include "sdk/club/analytics/SubscriptionABTesting.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "sdk/club/analytics/SubscriptionFirebaseAnalytics.h"
#include "sdk/core/storage/SavedData.h"

namespace ombrelo {

using namespace engine;

void SubscriptionABTesting::AutoInit() {
    ABTesting::OnStateChanged.SubscribeForever([](int) {
        OnInitialized.Raise(IsInitialized());
        TrackSubscriptionABTestOnce();
    });
}

void SubscriptionABTesting::Setup(int testId, std::string saveKey) {
    AB_TEST_ID = testId;
    AB_TEST_INIT_EVENT_SAVE_ID = std::move(saveKey);
    TrackSubscriptionABTestOnce();
}

void SubscriptionABTesting::TrackSubscriptionABTestOnce() {
    if (Trim(AB_TEST_INIT_EVENT_SAVE_ID).empty()) {
        return Log::Info("Subscription AB testing local save ID not set. Aborting...");
    }
    if (!TestEnabled() || !IsInitialized() || SavedData::GetInt(AB_TEST_INIT_EVENT_SAVE_ID) != 0) return;
    SubscriptionFirebaseAnalytics::ABTestingInit();
    // Any value but 0 blocks later attempts.
    SavedData::SetInt(AB_TEST_INIT_EVENT_SAVE_ID, 1);
}

}  // namespace ombrelo
