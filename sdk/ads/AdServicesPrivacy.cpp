/// The facade's share of the child-privacy settings.
#include "sdk/ads/AdServices.h"
#include "sdk/core/privacy/PrivacySettings.h"

namespace ombrelo {

// Like the setters below, this hands its argument on unchanged; the facade keeps no copy that
// could drift from `PrivacySettings`.
void AdServices::WaitForPrivacySettings(bool lock_privacy_init) {
    PrivacySettings::WaitForPrivacySettings(lock_privacy_init);
}

void AdServices::UnlockPrivacyInit() {
    PrivacySettings::UnlockPrivacyInit();
}

void AdServices::SetAgeOverKidsProtectionLimit(bool over) {
    PrivacySettings::SetAgeOverKidsProtectionLimit(over);
}

void AdServices::SetDataCollectionConsent(bool consent) {
    PrivacySettings::SetDataCollectionConsent(consent);
}

void AdServices::SetUserAge(int age) {
    PrivacySettings::SetUserAge(age);
}

void AdServices::PrivacySettingsCollected() {
    PrivacySettings::PrivacySettingsCollected();
}

// Read anew on each call, as are consent and age below. `SetUpNetwork` thus goes by the value at
// the time the configuration is read, and a later change doesn't revisit the networks already set
// up.
bool AdServices::age_over_kids_protection_limit() {
    return PrivacySettings::age_over_kids_protection_limit;
}

bool AdServices::consent_to_collect_data() {
    return PrivacySettings::consent_to_collect_data;
}

int AdServices::user_age() {
    return PrivacySettings::user_age;
}

}  // namespace ombrelo
