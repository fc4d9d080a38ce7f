#include "sdk/club/account/GoogleSignInWrapper.h"

#include "platform/base/Log.h"
#include "platform/net/WebRequest.h"
#include "platform/outside/google/GoogleSignIn.h"
#include "sdk/club/account/Authentication.h"
#include "sdk/club/account/AuthenticationConfig.h"
#include "sdk/club/account/AuthenticationData.h"
#include "sdk/club/account/DatabaseConnector.h"
#include "sdk/club/util/Singletons.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/util/TimeUtils.h"

namespace ombrelo {

using namespace engine;

namespace {

using Status = GoogleSignInResult::Status;

constexpr const char* SUCCESS_TEXT = "GoogleSignInWrapper - signed in successfully.";
constexpr const char* NO_TOKEN_TEXT = "Error: GoogleSignInWrapper - failed to acquire access token.";
constexpr const char* FAILED_TEXT = "Error: GoogleSignInWrapper - failed to sign in.";
constexpr const char* SIGNED_OUT_TEXT = "GoogleSignInWrapper - signed out successfully.";
constexpr const char* NOT_INITIALISED_TEXT = "Error: GoogleSignInWrapper - is not initialized.";

bool IsProvider() {
    return Authentication::authentication_provider == Authentication::AUTHENTICATED_WITH_GOOGLE;
}

std::string Country() {
    return AppConfig::info ? AppConfig::info->country : "";
}

/// The SDK's errors name no secret; the user is left out of the log.
Async<std::optional<GoogleSignInUser>> AwaitUser(Future<GoogleSignInResult> task) {
    const GoogleSignInResult result = co_await task;
    if (result.status == Status::Faulted) Log::Error("GoogleSignInWrapper::Login: " + result.error);
    co_return result.status == Status::Succeeded ? result.user : std::nullopt;
}

}  // namespace

void GoogleSignInWrapper::Run(Routine routine) {
    if (instance) return void(instance->StartRoutine(std::move(routine)));
    DatabaseConnector::Run(std::move(routine));
}

void GoogleSignInWrapper::OnCreate() {
    KeepAsOnly(instance, *this);
}

void GoogleSignInWrapper::Init() {
    GoogleSignIn::Configuration =
        GoogleSignInConfiguration{.RequestEmail = true,
                                  .RequestIdToken = true,
                                  .UseGameSignIn = false,
                                  .RequestAuthCode = true,
                                  .WebClientId = AuthenticationConfig::google_api_web_client_id};
    renew_access_token_timer = 0;
    is_renewing_access_token = false;
    initialized = true;
}

void GoogleSignInWrapper::SignIn(bool) {
    Run(SignInRoutine());
}

void GoogleSignInWrapper::SignOut() {
    if (!initialized) return Authentication::SignedOutFailedCallback(NOT_INITIALISED_TEXT);
    renew_access_token_timer = 0;
    is_renewing_access_token = false;
    GoogleSignIn::DefaultInstance->SignOut();
    Authentication::SignedOutSuccessfullyCallback(SIGNED_OUT_TEXT);
}

void GoogleSignInWrapper::RequestToken(TokenCallback callback) {
    Run([](TokenCallback callback) -> Routine {
        const std::optional<std::string> token = co_await RequestTokenAsync();
        if (callback) callback(token);
    }(std::move(callback)));
}

Async<std::optional<std::string>> GoogleSignInWrapper::RequestTokenAsync() {
    if (!initialized) co_return std::nullopt;
    const std::optional<GoogleSignInUser> user = co_await AwaitUser(GoogleSignIn::DefaultInstance->SignIn());
    if (!user) co_return std::nullopt;
    co_return co_await RenewAccessTokenFirebaseAsync(user->AuthCode);
}

Async<std::optional<std::string>> GoogleSignInWrapper::RenewAccessTokenFirebaseAsync(std::string code) {
    is_renewing_access_token = true;
    const NamedValues form{{"code", code},
                           {"project_id", AuthenticationConfig::google_api_project_id},
                           {"deviceId", AuthenticationData::device_id}};
    const WebResponse response =
        co_await WebRequest::PostForm(AuthenticationConfig::google_api_refresh_access_token_url(), form).Completion();
    std::optional<std::string> token;
    if (response.Succeeded() && !response.body.empty()) {
        token = response.body;
        Authentication::SetAccessToken(*token);
    }
    EndRenewal();
    co_return token;
}

Async<std::optional<UserData>> GoogleSignInWrapper::SignInAsync(std::string token) {
    co_await Authentication::WaitForDeviceId();
    const NamedValues form{{"device_id_singular", *Authentication::device_id},
                           {"token", token},
                           {"project_id", AuthenticationConfig::google_api_project_id},
                           {"deviceId", AuthenticationData::device_id},
                           {"country", Country()}};
    const WebResponse response =
        co_await WebRequest::PostForm(AuthenticationConfig::google_api_sign_in_url(), form).Completion();
    if (!response.Succeeded()) co_return std::nullopt;
    std::optional<UserData> user = ReadUserData(response.body);
    if (user && user->status.find("OK") == std::string::npos) co_return std::nullopt;
    co_return user;
}

Routine GoogleSignInWrapper::SignInRoutine() {
    const std::optional<std::string> token = co_await RequestTokenAsync();
    if (!token)
        co_return Authentication::SignedInFailedCallback(Authentication::AUTHENTICATED_WITH_GOOGLE, NO_TOKEN_TEXT);
    const std::optional<UserData> user = co_await SignInAsync(*token);
    if (!user) co_return Authentication::SignedInFailedCallback(Authentication::AUTHENTICATED_WITH_GOOGLE, FAILED_TEXT);
    Authentication::SignedInSuccessfullyCallback(SUCCESS_TEXT, user);
}

void GoogleSignInWrapper::OnFrame() {
    if (!IsProvider()) return;
    if (renew_access_token_timer > AuthenticationConfig::renew_access_token_timeout && !is_renewing_access_token) {
        is_renewing_access_token = true;
        Run(RenewAccessTokenAsync());
    }
    renew_access_token_timer += TimeUtils::capped_unscaled_delta_time();
}

Routine GoogleSignInWrapper::RenewAccessTokenAsync() {
    if (!initialized || !IsProvider()) co_return EndRenewal();
    while (is_generating_token) co_await NextFrame();
    is_generating_token = true;
    const std::optional<GoogleSignInUser> user = co_await AwaitUser(GoogleSignIn::DefaultInstance->SignInSilently());
    if (!user) {
        is_generating_token = false;
        co_return EndRenewal();
    }
    co_await RenewAccessTokenFirebaseAsync(user->AuthCode);
    is_generating_token = false;
}

void GoogleSignInWrapper::EndRenewal() {
    renew_access_token_timer = 0;
    is_renewing_access_token = false;
}

}  // namespace ombrelo
