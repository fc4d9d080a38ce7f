/// The child-privacy state that decides how advertising treats the player. Until it is told otherwise, the player is a
/// small child whose data nobody may collect.
#pragma once

#include "platform/base/Event.h"

namespace ombrelo {

class PrivacySettings {
public:
    static constexpr const char* AGE_OVER_KIDS_PROTECTION_LIMIT_KEY = "age_over_kids_protection_limit";
    static constexpr const char* GAVE_CONSENT_TO_COLLECT_DATA_KEY = "gave_consent_to_collect_data";
    static constexpr const char* AGE_PRIVACY_KEY = "age_privacy";
    static constexpr const char* PRIVACY_SETTINGS_COLLECTED_KEY = "privacy_settings_collected";

    /// A game has asked to hold the ads back; the ad facade answers by entering its waiting state.
    static inline engine::Event<> OnWaitForPrivacySettings;

    /// The consent or the age has been set; the debug console shows them.
    static inline engine::Event<> OnChanged;

    static constexpr int DEFAULT_AGE = 1;

    /// To read; the functions below change them.
    static inline bool age_over_kids_protection_limit = false;
    static inline bool consent_to_collect_data = false;
    static inline int user_age = DEFAULT_AGE;
    static inline bool is_privacy_settings_collected = false;
    static inline bool is_privacy_init_locked = false;

    /// For the app configuration, once it is applied: its overrides hold over what was saved.
    static void Init();
    static void ReadPrivacySettings();

    /// For a game that asks its own age question, before the configuration has loaded. The ads then wait for
    /// `PrivacySettingsCollected`, and with the lock also for `UnlockPrivacyInit`.
    static void WaitForPrivacySettings(bool lock_privacy_init);
    static void UnlockPrivacyInit() { is_privacy_init_locked = false; }

    /// These do nothing without `WaitForPrivacySettings`. An answer that is overridden is still saved.
    static void SetAgeOverKidsProtectionLimit(bool over);
    static void SetDataCollectionConsent(bool consent);
    static void SetUserAge(int age);
    static void PrivacySettingsCollected();

    static void SavePrivacyAgeSetting(bool over);
    static void SaveDataCollectionConsentSetting(bool consent);
    static void SaveUserAge(int age);
    static void SavePrivacySettingsCollected(bool collected);

private:
    static inline bool s_allowToChangePrivacySettings = false;
    static inline bool s_privacySettingsInitialized = false;
};

}  // namespace ombrelo
