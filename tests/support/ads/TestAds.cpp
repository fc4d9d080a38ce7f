/*
 * Puts the test ad service behind the ad facade and plays the viewer who ends each ad. Both ways
 * of starting set the outcome, register the connector and start Attend, a routine that looks at
 * the current ad once a frame. They differ in who runs the SDK: StartTestAds sets up its parts
 * here, while InstallTestAds leaves a configuration file for the application to find.
 */
#include "tests/support/ads/TestAds.h"

#include <filesystem>

#include "platform/base/Application.h"
#include "platform/base/ReadFile.h"
#include "platform/scene/Routine.h"
#include "sdk/ads/AdServices.h"
#include "sdk/ads/AdsStart.h"
#include "sdk/ads/test/TestAdsController.h"
#include "sdk/ads/test/TestAdsWrapper.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/storage/SavedData.h"

namespace test {

using namespace engine;
using namespace ombrelo;

namespace {

AdOutcome s_outcome = AdOutcome::StaysUp;

Routine Attend(bool stepsFacade) {
    while (true) {
        co_await NextFrame();
        // With the SDK root present this stays off, or the facade would be stepped twice a frame.
        if (stepsFacade) AdServices::Update();
        if (TestAdsController::instance && s_outcome != AdOutcome::StaysUp) {
            TestAdsController::instance->CloseAd(s_outcome == AdOutcome::Completed);
        }
    }
}

}  // namespace

void StartTestAds(AdOutcome outcome) {
    SetAdOutcome(outcome);
    if (!SavedData::initialized) SavedData::Init();
    StartAds();
    RegisterTestAdService();
    AdServices::Init();
    AppConfig::InitData(ReadFile(TEST_ADS_CONFIG).value());
    Routines::Start(Attend(true));
}

void InstallTestAds(AdOutcome outcome) {
    SetAdOutcome(outcome);
    // This throws if the file is already there, so it belongs before the first start in a data
    // folder.
    std::filesystem::copy_file(TEST_ADS_CONFIG, Application::DataPath(AppConfig::CONFIG_FILE_NAME_JSON));
    RegisterTestAdService();
    Routines::Start(Attend(false));
}

void RegisterTestAdService() {
    AdServices::RegisterAdService(std::make_unique<TestAdsWrapper>());
}

void SetAdOutcome(AdOutcome outcome) {
    s_outcome = outcome;
}

}  // namespace test
