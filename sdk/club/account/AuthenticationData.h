/// The club account on this device. Each value is kept in the saved data and in the native store, whose copy wins.
#pragma once

#include <functional>
#include <string>

#include "platform/base/Event.h"

namespace ombrelo {

class AuthenticationData {
public:
    static constexpr const char* SUBSCRIPTION_SIGNED_IN = "subscription_signed_in";
    static constexpr const char* SUBSCRIPTION_PSEUDO_ID = "subscription_pseudo_id";
    static constexpr const char* SUBSCRIPTION_ANONYMOUS_USER = "subscription_anonymous_user";
    static constexpr const char* SUBSCRIPTION_EMAIL_ADDED = "subscription_email_added";

    /// What every request sends as "deviceId". The device's own identifier is `Authentication::device_id`.
    static constexpr const char* device_id = "00000";

    /// Raised by every write, whether it changes the value or not.
    static inline engine::Event<bool> OnSignedInStateChanged;
    static inline engine::Event<bool> OnAnonymousUserValueChanged;
    static inline engine::Event<bool> OnEmailAddedValueChanged;

    static bool signed_in() { return ReadFlag(SUBSCRIPTION_SIGNED_IN); }
    static bool anonymous_user() { return ReadFlag(SUBSCRIPTION_ANONYMOUS_USER); }
    static bool email_added() { return ReadFlag(SUBSCRIPTION_EMAIL_ADDED); }
    static std::string pseudo_id() { return Read(SUBSCRIPTION_PSEUDO_ID, ""); }

    /// Signed in with a provider's account, and not anonymously.
    static bool HasFullAccount() { return signed_in() && !anonymous_user(); }

    static void SetSignedIn(bool value) { WriteFlag(SUBSCRIPTION_SIGNED_IN, value, OnSignedInStateChanged); }
    static void SetAnonymousUser(bool value) {
        WriteFlag(SUBSCRIPTION_ANONYMOUS_USER, value, OnAnonymousUserValueChanged);
    }
    static void SetEmailAdded(bool value) { WriteFlag(SUBSCRIPTION_EMAIL_ADDED, value, OnEmailAddedValueChanged); }
    static void SetPseudoId(const std::string& value) { Write(SUBSCRIPTION_PSEUDO_ID, value); }

    /// Asks the native store for its copies, which replace the saved ones as they arrive, even where it has none.
    /// `then` follows the last of them.
    static void Init(std::function<void()> then = {});

private:
    using Text = const std::string&;

    static std::string Read(const char* key, const char* fallback);
    static bool ReadFlag(const char* key) { return Read(key, "0") == "1"; }
    static void Write(const char* key, const std::string& value);
    static void WriteFlag(const char* key, bool value, engine::Event<bool>& changed);
};

}  // namespace ombrelo
