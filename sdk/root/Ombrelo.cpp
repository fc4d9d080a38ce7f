/*
 * Assembles the SDK's root object and drives the services below it. AddTo lays out the components
 * and children, OnCreate claims the single instance and starts the services, and OnFrame then
 * updates them in a fixed order. Pausing and quitting both lead to a save. The ad overlay is a
 * child that is found by name and follows the state of the ad services.
 */
#include "sdk/root/Ombrelo.h"

#include "platform/base/Application.h"
#include "platform/ui/Elements.h"
#include "sdk/ads/AdServices.h"
#include "sdk/ads/AdsPerMinuteTracker.h"
#include "sdk/ads/vexa/VexaAds.h"
#include "sdk/analytics/AnalyticsStart.h"
#include "sdk/analytics/fps/FPSTrackerController.h"
#include "sdk/core/config/ABTesting.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/links/DeepLinkingManager.h"
#include "sdk/core/native/VexaTools.h"
#include "sdk/core/reporting/FirebaseWrapper.h"
#include "sdk/core/reporting/SDKDebug.h"
#include "sdk/core/storage/SavedData.h"
#include "sdk/core/util/SystemUtils.h"
#include "sdk/devtools/DebugConsole.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr int OVERLAY_ORDER = 31000;  // over the game and under the ad
constexpr Color OVERLAY_COLOR = Rgb(0x1d1628, 0.85f);

}  // namespace

void Ombrelo::AddTo(Scene& scene) {
    Object& root = scene.Add("Ombrelo");
    root.Add<Ombrelo>();
    root.Add<FirebaseWrapper>();
    root.Add<VexaAds>();
    DebugConsole::AddTo(root);
    root.AddChild("VexaTools").Add<VexaTools>();
    DeepLinkingManager::AddTo(root.AddChild("DeepLinkingManager"));
    AddAnalytics(root);

    // Keeps fingers off the game while an ad is on its way in or out.
    const Canvas& overlay = AddCanvas(root.AddChild(AD_OVERLAY_NAME), {.order = OVERLAY_ORDER});
    AddImage(overlay, "Veil", Stretch(), {.color = OVERLAY_COLOR});
    overlay.GetObject().SetActive(false);
}

void Ombrelo::SetOverlay(bool show) {
    // Called each frame, so it acts only on a change, and it does nothing before OnCreate has
    // found the overlay.
    if (s_adOverlay && s_adOverlay->IsActiveSelf() != show) s_adOverlay->SetActive(show);
}

void Ombrelo::OnCreate() {
    // Leaves before any static is touched, so the first root keeps its instance, its overlay and
    // its running services.
    if (instance) return GetObject().DestroyNow();

    // Needs the child that AddTo adds last.
    s_adOverlay = GetObject().FindChild(AD_OVERLAY_NAME);
    SetOverlay(false);
    instance = this;
    GetObject().KeepAcrossScenes();
    Init();
}

void Ombrelo::Init() {
    Log::Info("Bundle ID: {}, platform: {}, package version: {}", SystemUtils::GetBundleID(), Application::PLATFORM,
              AppConfig::PACKAGE_VERSION);
    // Saved data comes first, as the services after it may read it while they start.
    SavedData::Init();
    AppConfig::Init();
    ABTesting::Init();
    AdServices::Init();
    AdsPerMinuteTracker::Init();
    FPSTrackerController::Init();
    SDKDebug::InitDebugService(SDKDebug::ServiceName::StatsTracker);
}

void Ombrelo::OnFrame() {
    SavedData::Update();
    AppConfig::Update();
    AdServices::Update();
    AdsPerMinuteTracker::Update();
    FPSTrackerController::Update();
    // After AdServices::Update, so that the overlay follows a change of state within the same
    // frame.
    SetOverlay(AdServices::State() == AdServices::STATE_SHOWING_AD);
}

void Ombrelo::OnPause(bool paused) {
    AdsPerMinuteTracker::OnApplicationQuit();
    AdServices::OnApllicationPause(paused);
    // The autosave stands still from here on, and a paused application may be killed without a word.
    if (paused) SavedData::Save();
}

void Ombrelo::OnQuit() {
    AdsPerMinuteTracker::OnApplicationQuit();
    SavedData::Save();
    // Has to follow Save: it holds the process until the writes that were just started are done.
    SavedData::WaitForWrites();
}

}  // namespace ombrelo
