/*
 * Wires the analytics parts together in two steps. `StartAnalytics` hooks up the listeners and
 * trackers and registers the console's tab, version lists and self-tests; `AddAnalytics` puts the
 * two wrapper components into the scene under objects of their own.
 */
#include "sdk/analytics/AnalyticsStart.h"

#include "sdk/analytics/AnalyticsSelfTests.h"
#include "sdk/analytics/AnalyticsVersions.h"
#include "sdk/analytics/firebase/FirebaseAdTrackingListener.h"
#include "sdk/analytics/fps/FPSTrackerListener.h"
#include "sdk/analytics/fps/SceneFPSTracker.h"
#include "sdk/analytics/pulse/VexaPulseConnectors.h"
#include "sdk/analytics/pulse/VexaPulseTabController.h"
#include "sdk/analytics/singular/SingularWrapper.h"
#include "sdk/devtools/DebugConsole.h"

namespace ombrelo {

using namespace engine;

namespace {

void RegisterWithConsole() {
    Template::Register(VexaPulseTabController::TEMPLATE, VexaPulseTabController::Build);
    // With the console active, `SceneFPSTracker` shows its result on screen instead of sending it.
    SceneFPSTracker::isConsoleActive = DebugConsole::console_active;

    PackageVersions::Register<VexaPulsePackageVersions>();
    PackageVersions::Register<SingularPackageVersions>();
    PackageVersions::Register<FirebaseAnalyticsPackageVersions>();
    PackageVersions::Register<FirebaseCorePackageVersions>();
    PackageVersions::Register<StagioAnalyticsPackageVersions>();

    // The self-tests are registered under string names, so each needs a name of its own.
    IntegrationTest::Register<VexaPulseTest>("Ombrelo.VexaPulseTest");
    IntegrationTest::Register<SingularTest>("Ombrelo.SingularTest");
    IntegrationTest::Register<FirebaseAnalyticsTest>("Ombrelo.FirebaseAnalyticsTest");
    IntegrationTest::Register<StagioAnalyticsTest>("Ombrelo.StagioAnalyticsTest");
}

}  // namespace

void StartAnalytics() {
    vexa_pulse_package::BasePackageConnector::Init();
    VexaPulseAdTracker::Init();
    // Offers its listener to the FPS controller, which keeps the first one given, and waits for
    // the wrapper's `onInitialized` to read the seconds to report at.
    FPSTrackerListener::Init();
    VexaPulseWrapper::OnGameOpened();

    SingularWrapper::AddInitEvent();
    SingularAdTracking::Init();
    FirebaseAdTrackingListener::Init();
    RegisterWithConsole();
}

void AddAnalytics(Object& root) {
    root.AddChild("VexaPulse").Add<VexaPulseWrapper>();
    root.AddChild("Singular").Add<SingularWrapper>();
}

}  // namespace ombrelo
