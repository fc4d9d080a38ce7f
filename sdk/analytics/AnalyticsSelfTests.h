/// How each analytics package checks that it is in the build and running.
#pragma once

#include "sdk/core/selftest/IntegrationTest.h"

namespace ombrelo {

/// A package that is linked in has its build symbols.
class AnalyticsPackageTest : public IntegrationTest {
public:
    Result CheckIfScriptingSymbolsWereAdded() override;

protected:
    AnalyticsPackageTest(std::string title, std::vector<std::string> symbols);
};

class VexaPulseTest final : public AnalyticsPackageTest {
public:
    VexaPulseTest() : AnalyticsPackageTest("VexaPulse", {"GEN_VEXA_PULSE"}) {}

    Result CheckIfPackagesInitialised() override;
};

class SingularTest final : public AnalyticsPackageTest {
public:
    SingularTest() : AnalyticsPackageTest("Singular", {"GEN_SINGULAR"}) {}

    static std::string GetAccountName(int account);

    /// Quillmoor's games must do without Singular.
    static IntegrationTestResult CheckIfAddedToOmbrelo();

    IntegrationTestResults TestIntegration() override;
    Result CheckIfPackagesWereAdded() override;
    Result CheckIfConfigsWereLoaded() override;
    Result CheckIfPackagesInitialised() override;
};

class FirebaseAnalyticsTest final : public AnalyticsPackageTest {
public:
    FirebaseAnalyticsTest() : AnalyticsPackageTest("Firebase Analytics", {"GEN_FIREBASE_ANALYTICS"}) {}

    Result CheckIfPackagesWereAdded() override;
    Result CheckIfPackagesInitialised() override;
};

class StagioAnalyticsTest final : public AnalyticsPackageTest {
public:
    StagioAnalyticsTest()
        : AnalyticsPackageTest("Stagio Analytics Package",
                               {"GEN_HAS_STAGIO_ANALYTICS", "GEN_STAGIO_ANALYTICS_PACKAGE"}) {}

    Result CheckIfPackagesInitialised() override;
};

}  // namespace ombrelo
