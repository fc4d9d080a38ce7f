#include "sdk/club/account/SignInWithAppleWrapper.h"

#include "platform/base/Log.h"
#include "platform/net/WebRequest.h"
#include "sdk/club/account/Authentication.h"
#include "sdk/club/account/AuthenticationConfig.h"
#include "sdk/club/account/AuthenticationData.h"
#include "sdk/club/account/DatabaseConnector.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/storage/SavedData.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr const char* FAILED_TEXT = "Error: SignInWithAppleWrapper - failed to sign in.";

}  // namespace

void SignInWithAppleWrapper::SignIn(bool) {
    const std::string userId = SavedData::GetString(APPLE_UUID_KEY);
    if (userId.empty()) return Login();
    SignInWithApple::instance->GetCredentialState(userId, OnCredentialState);
}

void SignInWithAppleWrapper::SignOut() {
    SavedData::SetString(APPLE_UUID_KEY, "");
    Authentication::SignedOutSuccessfullyCallback("SignInWithAppleWrapper - signed out successfully.");
}

void SignInWithAppleWrapper::RequestToken(std::function<void(const std::optional<std::string>&)> callback) {
    if (login_in_progress) return;
    login_in_progress = true;
    SignInWithApple::instance->Login([callback = std::move(callback)](const AppleCallbackArgs& args) {
        login_in_progress = false;
        if (callback) callback(args.error.empty() ? std::optional(args.userInfo.idToken) : std::nullopt);
    });
}

void SignInWithAppleWrapper::Login() {
    SignInWithApple::instance->Login(OnLogin);
}

void SignInWithAppleWrapper::OnCredentialState(const AppleCallbackArgs& args) {
    if (!args.error.empty() || args.credentialState != AppleCredentialState::Authorized) return Login();
    Log::Info("User info: Display name: " + args.userInfo.displayName);
    DatabaseConnector::Run(SignInRoutine(args.userInfo));
}

void SignInWithAppleWrapper::OnLogin(const AppleCallbackArgs& args) {
    if (!args.error.empty()) {
        SavedData::SetString(APPLE_UUID_KEY, "");
        return Authentication::SignedInFailedCallback(Authentication::AUTHENTICATED_WITH_APPLE, FAILED_TEXT);
    }
    SavedData::SetString(APPLE_UUID_KEY, args.userInfo.userId);
    DatabaseConnector::Run(SignInRoutine(args.userInfo));
}

Routine SignInWithAppleWrapper::SignInRoutine(AppleUserInfo info) {
    co_await Authentication::WaitForDeviceId();
    NamedValues form{{"device_id_singular", *Authentication::device_id},
                     {"token", info.idToken},
                     {"deviceId", AuthenticationData::device_id},
                     {"country", AppConfig::info ? AppConfig::info->country : ""}};
    if (const std::string held = AuthenticationData::pseudo_id(); !held.empty()) {
        form.emplace_back("anonymous_user_id", held);
    }
    const WebResponse response =
        co_await WebRequest::PostForm(AuthenticationConfig::apple_sign_in_url(), form).Completion();
    const std::optional<UserData> user = response.Succeeded() ? ReadUserData(response.body) : std::nullopt;
    if (!user) co_return Authentication::SignedInFailedCallback(Authentication::AUTHENTICATED_WITH_APPLE, FAILED_TEXT);
    Authentication::SetAccessToken(info.idToken);
    Authentication::SignedInSuccessfullyCallback("SignInWithAppleWrapper - signed in successfully.", user);
}

}  // namespace ombrelo
