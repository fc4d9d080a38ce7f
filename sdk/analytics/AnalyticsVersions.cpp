/*
 * Gives the version list one group of rows for each analytics package. A row has a name, a version
 * and, for the first row of each group, a release date. The texts are written by hand, apart from
 * VexaPulse's version, so they must be changed along with the packages that they describe.
 */
#include "sdk/analytics/AnalyticsVersions.h"

#include <fmt/core.h>

namespace ombrelo {

using engine::DateTime;

void VexaPulsePackageVersions::OnPackageVersionAdd() {
    // Put together from the header's constants, here "2.0.14", so that the row and the version
    // getters can't disagree.
    PackageVersions::AddSDKVersion(
        {{"Ombrelo VexaPulse", fmt::format("{}.{}.{}", MAJOR, MINOR, PATCH), DateTime{2023, 12, 14}}});
}

void SingularPackageVersions::OnPackageVersionAdd() {
    PackageVersions::AddSDKVersion({{"Ombrelo SingularKids", "2.0.4", DateTime{2023, 10, 23}},
                                    {"Stagio Singular Plugin", "4.1.1-KIDS"},
                                    {"Singular SDK", "12.0.6"}});
}

void FirebaseAnalyticsPackageVersions::OnPackageVersionAdd() {
    PackageVersions::AddSDKVersion(
        {{"Ombrelo FirebaseAnalytics", "2.0.4", DateTime{2023, 10, 23}}, {"Firebase Analytics Stagio SDK", "11.5.0"}});
}

void FirebaseCorePackageVersions::OnPackageVersionAdd() {
    // One row for the package itself, then one for the Firebase SDK and one for each Android
    // library, named by its Maven coordinates.
    PackageVersions::AddSDKVersion({{"Ombrelo Firebase", "2.0.2", DateTime{2023, 10, 13}},
                                    {"Google Firebase Stagio SDK", "11.5.0"},
                                    {"com.google.firebase:firebase-analytics", "21.3.0"},
                                    {"com.google.firebase:firebase-common", "20.3.3"},
                                    {"com.google.android.gms:play-services-base", "18.2.0"}});
}

void StagioAnalyticsPackageVersions::OnPackageVersionAdd() {
    PackageVersions::AddSDKVersion(
        {{"Ombrelo StagioAnalytics", "2.0.3", DateTime{2023, 10, 11}}, {"com.stagio.analytics", "4.0.1"}});
}

}  // namespace ombrelo
