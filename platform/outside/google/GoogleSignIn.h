/// The calls that we make into the Google sign-in SDK: an account chooser that yields a server auth code.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/Future.h"

namespace engine {

struct GoogleSignInConfiguration {
    bool RequestEmail = false;
    bool RequestIdToken = false;
    bool UseGameSignIn = false;
    bool RequestAuthCode = false;
    std::string WebClientId;
};

struct GoogleSignInUser {
    std::string UserId;
    std::string DisplayName;
    std::string Email;
    std::string AuthCode;  // for the configured web client; a secret
};

/// How a sign-in task ended.
struct GoogleSignInResult {
    enum class Status { Succeeded, Canceled, Faulted };

    Status status = Status::Faulted;
    std::optional<GoogleSignInUser> user;
    std::string error;
};

/// Main thread only; tasks complete on it.
class GoogleSignIn {
public:
    /// The stand-in, until a port installs the real one.
    static std::shared_ptr<GoogleSignIn> DefaultInstance;

    /// Set before the first sign-in; without it a sign-in faults.
    static inline std::optional<GoogleSignInConfiguration> Configuration;

    virtual ~GoogleSignIn() = default;

    /// Lets the user choose an account.
    virtual Future<GoogleSignInResult> SignIn() = 0;

    /// The account chosen before, without asking; faults if there is none.
    virtual Future<GoogleSignInResult> SignInSilently() = 0;

    virtual void SignOut() = 0;
};

}  // namespace engine
