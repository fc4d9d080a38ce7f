/// The self-tests of the SDK's core. The first four always run; the others when the test list names them.
#pragma once

#include "sdk/core/selftest/IntegrationTest.h"

namespace ombrelo {

/// Some mediation adapters are allowed to some publishers only.
class CompliantIntegrationTest final : public IntegrationTest {
public:
    CompliantIntegrationTest() { name = "Compliant Test"; }
    IntegrationTestResults TestIntegration() override;
};

/// Warns of each usual package that the build lacks.
class DefaultPackagesIntegrationTest final : public IntegrationTest {
public:
    DefaultPackagesIntegrationTest() { name = "Default Packages Test"; }
    IntegrationTestResults TestIntegration() override;
};

/// Only Quillmoor's games use the advertising id.
class AdvertisingIDIntegrationTest final : public IntegrationTest {
public:
    AdvertisingIDIntegrationTest() { name = "Advertising ID Test"; }
    IntegrationTestResults TestIntegration() override;
};

/// A note of the target API level; it checks nothing.
class AndroidApiLevelTest final : public IntegrationTest {
public:
    AndroidApiLevelTest() { name = "Android API Level Test"; }
    IntegrationTestResults TestIntegration() override { return {{"Android API Level 33"}}; }
};

/// Exercises the runner: its first run throws, its second fails and its third passes.
class DummyTest final : public IntegrationTest {
public:
    DummyTest();
    Result CheckIfPackagesWereAdded() override;
    Result CheckIfConfigsWereLoaded() override;
    Result CheckIfPackagesInitialised() override;
};

/// The studio's logo must be the first scene.
class OmbreloIntroTest final : public IntegrationTest {
public:
    OmbreloIntroTest();
    Result CheckIfPackagesWereAdded() override;
};

}  // namespace ombrelo
