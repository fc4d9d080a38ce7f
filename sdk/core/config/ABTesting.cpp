/*
 * Settles which test and variant a player belongs to and keeps that choice in the saved data. Init
 * restores it on later runs; on a first run it only marks the state as initializing, and
 * AssignTest makes the draw when AppConfig applies a configuration. Init must therefore come
 * first, or AssignTest finds the state disabled and does nothing.
 */
#include "sdk/core/config/ABTesting.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/storage/SavedData.h"

namespace ombrelo {

using namespace engine;

namespace {

bool Admits(const AppConfigABTest& test, const std::string& country) {
    // An empty list admits nobody, unlike "ALL".
    if (test.enabled_countries.empty()) return false;
    return test.enabled_countries == "ALL" || std::ranges::count(Split(test.enabled_countries, ';'), country) > 0;
}

/// The shares of the tests that admit the player are stacked on one draw.
const AppConfigABTest* DrawTest() {
    if (!AppConfig::settings || !AppConfig::info) return nullptr;
    const double draw = Random::Value();
    double sum = 0;
    for (const AppConfigABTest& test : AppConfig::settings->ab_tests.tests) {
        if (!Admits(test, AppConfig::info->country)) continue;
        // With shares of 0.2 and 0.3, a draw of 0.35 passes the first sum, 0.2, and falls under
        // the second, 0.5; a draw of 0.6 gets no test.
        sum += test.percentage;
        if (draw < sum) return &test;
    }
    return nullptr;
}

}  // namespace

void ABTesting::Init() {
    if (SavedData::first_run) return SetState(STATE_INITIALIZING);

    test_id = SavedData::GetInt(KEY_AB_TEST_ID);
    if (test_id == 0) return SetState(STATE_DISABLED);
    variant_id = SavedData::GetInt(KEY_AB_TEST_VARIANT_ID);
    variant_parameters = SavedData::GetString(KEY_AB_TEST_VARIANT_PARAMETERS);
    SetState(STATE_ENABLED);
}

void ABTesting::AssignTest() {
    if (s_state != STATE_INITIALIZING) return;
    const AppConfigABTest* test = DrawTest();
    if (!test || test->variants.empty()) return SetState(STATE_DISABLED);

    const AppConfigABTestVariant& variant = Random::Pick(test->variants);
    test_id = test->test_id;
    variant_id = variant.variant_id;
    variant_parameters = variant.parameters;
    SavedData::SetInt(KEY_AB_TEST_ID, test_id);
    SavedData::SetInt(KEY_AB_TEST_VARIANT_ID, variant_id);
    SavedData::SetString(KEY_AB_TEST_VARIANT_PARAMETERS, variant_parameters);
    SetState(STATE_ENABLED);
    Log::Info("ABTesting selected test: {}, variant: {}", test_id, variant_id);
}

void ABTesting::SetState(int state) {
    // The new state is stored before listeners run, and setting the same state again raises
    // nothing.
    if (std::exchange(s_state, state) != state) OnStateChanged.Raise(state);
}

}  // namespace ombrelo
