/// Signs in with Apple. The Apple user id of the last login is kept, so that a later sign-in whose credential still
/// holds needs no dialog.
#pragma once

#include <optional>

#include "platform/outside/apple/SignInWithApple.h"
#include "platform/scene/Routine.h"

namespace ombrelo {

class SignInWithAppleWrapper {
public:
    static constexpr const char* APPLE_UUID_KEY = "sign_in_with_apple_uuid";

    static inline bool login_in_progress = false;

    static void Init() {}
    static void SignIn(bool);
    static void SignOut();

    /// While one waits, another is dropped without an answer.
    static void RequestToken(std::function<void(const std::optional<std::string>&)> callback);

private:
    static void Login();
    static void OnCredentialState(const engine::AppleCallbackArgs& args);
    static void OnLogin(const engine::AppleCallbackArgs& args);
    static engine::Routine SignInRoutine(engine::AppleUserInfo info);
};

}  // namespace ombrelo
