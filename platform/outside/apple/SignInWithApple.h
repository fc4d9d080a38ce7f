/// The calls that we make into the Sign in with Apple plugin.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct AppleUserInfo {
    std::string userId;
    std::string email;
    std::string displayName;
    std::string idToken;  // a secret
};

enum class AppleCredentialState { Revoked, Authorized, NotFound };

struct AppleCallbackArgs {
    std::string error;  // set on failure
    AppleCredentialState credentialState = AppleCredentialState::NotFound;
    AppleUserInfo userInfo;
};

/// Main thread only; callbacks come on it.
class SignInWithApple {
public:
    using Callback = std::function<void(const AppleCallbackArgs&)>;

    /// The stand-in, until a port installs the real one.
    static std::shared_ptr<SignInWithApple> instance;

    virtual ~SignInWithApple() = default;

    virtual void Login(Callback callback) = 0;
    virtual void GetCredentialState(const std::string& userId, Callback callback) = 0;
};

}  // namespace engine
