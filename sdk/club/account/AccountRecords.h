/// The backend's answers to the account calls, as JSON records.
#pragma once

#include <optional>
#include <string>

#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"

namespace ombrelo {

/// The answer of the three sign-in calls.
struct UserData {
    std::string status;
    std::string pseudoId;
    bool anonymousUser = false;
    bool emailAdded = false;

    void Fields(auto& f) {
        f("status", status);
        f("pseudoId", pseudoId);
        f("anonymousUser", anonymousUser);
        f("emailAdded", emailAdded);
    }

    void print() const;
};

/// `canLogin` false means that the account that this device holds is no longer valid.
struct SilentSignInData {
    std::string status;
    bool canLogin = false;
    bool anonymousUser = false;
    bool emailAdded = false;

    void Fields(auto& f) {
        f("status", status);
        f("canLogin", canLogin);
        f("anonymousUser", anonymousUser);
        f("emailAdded", emailAdded);
    }

    void print() const;
};

struct DeleteUserData {
    std::string status;
    bool successfullyDeleted = false;

    void Fields(auto& f) {
        f("status", status);
        f("successfullyDeleted", successfullyDeleted);
    }
};

struct UserConsentContactByEmail {
    bool consentToContactByEmail = false;

    void Fields(auto& f) { f("consentToContactByEmail", consentToContactByEmail); }
};

/// Nothing for a body that is not such a record: an answer that cannot be read is no answer.
template <class Record>
std::optional<Record> ReadAnswer(std::string_view body) {
    try {
        return engine::FromJson<Record>(body);
    } catch (const engine::JsonError& error) {
        engine::Log::Warning("The club backend's answer cannot be read: {}", error.what());
        return std::nullopt;
    }
}

/// A sign-in answer counts only with the account that it signs in to.
inline std::optional<UserData> ReadUserData(std::string_view body) {
    std::optional<UserData> user = ReadAnswer<UserData>(body);
    if (user && user->pseudoId.empty()) {
        engine::Log::Warning("The club backend's sign-in answer names no account");
        return std::nullopt;
    }
    return user;
}

}  // namespace ombrelo
