/// The versions of the analytics packages.
#pragma once

#include "sdk/core/versions/PackageVersions.h"

namespace ombrelo {

// Holds its version as numbers, because code can ask for the major and minor parts as well as list
// the whole.
class VexaPulsePackageVersions final : public IOnPackageVersionAdd {
public:
    static int GetMajorVersion() { return MAJOR; }
    static int GetMinorVersion() { return MINOR; }

    void OnPackageVersionAdd() override;

private:
    // The one place to change for a new version: both the getters and the listed row read these.
    // The patch number shows up only in the row.
    static constexpr int MAJOR = 2;
    static constexpr int MINOR = 0;
    static constexpr int PATCH = 14;
};

class SingularPackageVersions final : public IOnPackageVersionAdd {
public:
    void OnPackageVersionAdd() override;
};

class FirebaseAnalyticsPackageVersions final : public IOnPackageVersionAdd {
public:
    void OnPackageVersionAdd() override;
};

class FirebaseCorePackageVersions final : public IOnPackageVersionAdd {
public:
    void OnPackageVersionAdd() override;
};

class StagioAnalyticsPackageVersions final : public IOnPackageVersionAdd {
public:
    void OnPackageVersionAdd() override;
};

}  // namespace ombrelo
