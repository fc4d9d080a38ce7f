#include "sdk/core/privacy/PrivacySettings.h"

#include "platform/base/Log.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/storage/SavedData.h"

namespace ombrelo {

namespace {

bool IsOverridden(bool AppConfigSettings::*which) {
    const auto& settings = AppConfig::settings;
    return settings && settings->override_privacy_comp && (*settings).*which;
}

bool IsAgeOverridden() {
    return IsOverridden(&AppConfigSettings::override_age_settings);
}

bool IsConsentOverridden() {
    return IsOverridden(&AppConfigSettings::override_data_settings);
}

void ReadFlag(const char* key, bool& flag) {
    if (SavedData::HasKey(key)) flag = SavedData::GetInt(key) > 0;
}

}  // namespace

void PrivacySettings::Init() {
    ReadPrivacySettings();
    if (IsAgeOverridden()) {
        age_over_kids_protection_limit = false;
        user_age = DEFAULT_AGE;
    }
    if (IsConsentOverridden()) consent_to_collect_data = false;

    // A child cannot consent.
    if (!age_over_kids_protection_limit && consent_to_collect_data) {
        consent_to_collect_data = false;
        SetDataCollectionConsent(false);
    }
    s_privacySettingsInitialized = true;
}

void PrivacySettings::ReadPrivacySettings() {
    ReadFlag(AGE_OVER_KIDS_PROTECTION_LIMIT_KEY, age_over_kids_protection_limit);
    ReadFlag(GAVE_CONSENT_TO_COLLECT_DATA_KEY, consent_to_collect_data);
    ReadFlag(PRIVACY_SETTINGS_COLLECTED_KEY, is_privacy_settings_collected);
    if (SavedData::HasKey(AGE_PRIVACY_KEY)) user_age = SavedData::GetInt(AGE_PRIVACY_KEY, DEFAULT_AGE);
}

void PrivacySettings::WaitForPrivacySettings(bool lock_privacy_init) {
    if (s_privacySettingsInitialized) {
        return engine::Log::Info("PrivacySettings.WaitForPrivacySettings: Failed to initialize.");
    }
    is_privacy_init_locked = lock_privacy_init;
    s_allowToChangePrivacySettings = true;
    OnWaitForPrivacySettings.Raise();
    engine::Log::Info("PrivacySettings.WaitForPrivacySettings: Initialized successfully!");
}

void PrivacySettings::SetAgeOverKidsProtectionLimit(bool over) {
    if (!s_allowToChangePrivacySettings) return;
    if (!IsAgeOverridden()) age_over_kids_protection_limit = over;
    SavePrivacyAgeSetting(over);
}

void PrivacySettings::SetDataCollectionConsent(bool consent) {
    if (!s_allowToChangePrivacySettings) return;
    if (!IsConsentOverridden()) consent_to_collect_data = consent;
    SaveDataCollectionConsentSetting(consent);
    OnChanged.Raise();
}

void PrivacySettings::SetUserAge(int age) {
    if (!s_allowToChangePrivacySettings) return;
    if (!IsAgeOverridden()) user_age = age;
    SaveUserAge(age);
    OnChanged.Raise();
}

void PrivacySettings::PrivacySettingsCollected() {
    if (!s_allowToChangePrivacySettings) return;
    is_privacy_settings_collected = true;
    SavePrivacySettingsCollected(true);
}

void PrivacySettings::SavePrivacyAgeSetting(bool over) {
    SavedData::SetInt(AGE_OVER_KIDS_PROTECTION_LIMIT_KEY, over);
}

void PrivacySettings::SaveDataCollectionConsentSetting(bool consent) {
    SavedData::SetInt(GAVE_CONSENT_TO_COLLECT_DATA_KEY, consent);
}

void PrivacySettings::SaveUserAge(int age) {
    SavedData::SetInt(AGE_PRIVACY_KEY, age);
}

void PrivacySettings::SavePrivacySettingsCollected(bool collected) {
    SavedData::SetInt(PRIVACY_SETTINGS_COLLECTED_KEY, collected);
}

}  // namespace ombrelo
