/*
 * Sends silent sign-ins, account deletions and feedback addresses to the club's backend, each in a
 * routine that posts a form and passes the outcome to a callback. Silent sign-in and the feedback
 * address first let AddAuthenticationParams fill the form, which may wait many frames for the
 * country and the device id. A flag per kind of request keeps two of a kind from running at once:
 * silent sign-ins and deletions wait their turn, a second feedback address is dropped.
 */
#include "sdk/club/account/DatabaseConnector.h"

#include "platform/base/Log.h"
#include "platform/net/WebRequest.h"
#include "sdk/club/account/Authentication.h"
#include "sdk/club/account/AuthenticationConfig.h"
#include "sdk/club/account/AuthenticationData.h"
#include "sdk/club/account/GoogleSignInWrapper.h"
#include "sdk/club/util/Singletons.h"
#include "sdk/core/config/AppConfig.h"

namespace ombrelo {

using namespace engine;

namespace {

bool KnowsCountry() {
    return AppConfig::info && !AppConfig::info->country.empty();
}

// Adds the fields that depend on the current provider. Google is not among the cases because its
// token may have to be waited for; AddAuthenticationParams adds it.
void AddProviderParams(NamedValues& form, const std::string& appKey, const std::string& pseudoId) {
    switch (Authentication::authentication_provider) {
        case Authentication::AUTHENTICATED_WITH_APPLE:
        case Authentication::AUTHENTICATED_WITH_AMAZON:
            form.emplace_back("token", Authentication::access_token.value_or(""));
            break;
        case Authentication::AUTHENTICATED_WITH_LOCAL_APPLE:
        case Authentication::AUTHENTICATED_WITH_LOCAL_AMAZON:
            if (appKey.empty()) return Log::Error("Public key is null");
            if (pseudoId.empty()) return Log::Error("Pseudo id is null");
            form.emplace_back("publicKey", appKey);
            form.emplace_back("pseudoId", pseudoId);
            break;
        case Authentication::AUTHENTICATED_WITH_ANONYMOUS: form.emplace_back("pseudoId", pseudoId); break;
        default: break;
    }
}

}  // namespace

void DatabaseConnector::SetSilentSignInRunning(bool running) {
    // Listeners that read the flag during the event find the new state.
    sign_in_silently_is_being_executed = running;
    OnSilentSignInRunningValueChanged.Raise(running);
}

void DatabaseConnector::Run(Routine routine) {
    // Without the component, requests still run, started through Routines instead.
    if (instance) return void(instance->StartRoutine(std::move(routine)));
    Routines::Start(std::move(routine));
}

void DatabaseConnector::OnCreate() {
    KeepAsOnly(instance, *this);
}

// The form is held by reference across frames, so the caller has to await this and keep the form
// alive until it ends.
Routine DatabaseConnector::AddAuthenticationParams(NamedValues& form) {
    while (!KnowsCountry()) co_await NextFrame();
    const std::string appKey = AppConfig::settings ? AppConfig::settings->app_key : "";
    const std::string pseudoId = AuthenticationData::pseudo_id();
    form.emplace_back("deviceId", AuthenticationData::device_id);
    // The number as text: a stored sign-in renewed by SignInSilently sends 3, for which
    // AddProviderParams adds nothing more.
    form.emplace_back("auth_provider", std::to_string(Authentication::authentication_provider));
    form.emplace_back("country", AppConfig::info->country);
    form.emplace_back("platform", AppConfig::platform_name);

    co_await Authentication::WaitForDeviceId();
    form.emplace_back("device_id_singular", *Authentication::device_id);

    // While a renewal runs, the token at hand may be about to be replaced, so it is read after
    // that.
    if (Authentication::authentication_provider == Authentication::AUTHENTICATED_WITH_GOOGLE) {
        while (GoogleSignInWrapper::IsRenewingAccessToken()) co_await NextFrame();
        form.emplace_back("token", Authentication::access_token.value_or(""));
        form.emplace_back("project_id", AuthenticationConfig::google_api_project_id);
    }
    AddProviderParams(form, appKey, pseudoId);
}

void DatabaseConnector::SignInSilently(const std::string&, const std::string&, OnSignInSilentlyResponse callback) {
    Run(SignInSilentlyRoutine(std::move(callback)));
}

Routine DatabaseConnector::SignInSilentlyRoutine(OnSignInSilentlyResponse callback) {
    while (SilentSignInRunning()) co_await NextFrame();
    // No wait lies between the check and this line, so of several waiting routines one goes on and
    // the rest see the flag.
    SetSilentSignInRunning(true);
    NamedValues form;
    co_await AddAuthenticationParams(form);

    const WebResponse response =
        co_await WebRequest::PostForm(AuthenticationConfig::db_connector_silent_sign_in(), form).Completion();
    SetSilentSignInRunning(false);

    std::optional<SilentSignInData> answer;
    if (response.Succeeded()) {
        // An unreadable body leaves the answer empty, just like a failed request.
        answer = ReadAnswer<SilentSignInData>(response.body);
    } else {
        Log::Warning("SilentSignIn error:\n" + response.body);
    }
    if (callback) callback(answer);
}

void DatabaseConnector::DeleteGoogleAccount(const std::string& token, OnResult callback) {
    Run(DeleteRoutine(AuthenticationConfig::google_delete_account_url(),
                      {{"token", token}, {"project_id", AuthenticationConfig::google_api_project_id}},
                      std::move(callback)));
}

void DatabaseConnector::DeleteAppleAccount(const std::string& token, OnResult callback) {
    Run(DeleteRoutine(AuthenticationConfig::apple_delete_account_url(), {{"token", token}}, std::move(callback)));
}

void DatabaseConnector::DeleteAmazonAccount(const std::string& token, OnResult callback) {
    Run(DeleteRoutine(AuthenticationConfig::amazon_delete_account_url(), {{"token", token}}, std::move(callback)));
}

// Address and form come by value, since the routine may wait for an earlier deletion long after
// its caller has returned.
Routine DatabaseConnector::DeleteRoutine(std::string url, NamedValues form, OnResult callback) {
    while (delete_account_is_being_executed) co_await NextFrame();
    delete_account_is_being_executed = true;
    const WebResponse response = co_await WebRequest::PostForm(url, form).Completion();
    delete_account_is_being_executed = false;

    bool deleted = false;
    if (response.Succeeded()) {
        const std::optional<DeleteUserData> answer = ReadAnswer<DeleteUserData>(response.body);
        // True only if the request succeeded, the body could be read and the backend says so.
        deleted = answer && answer->successfullyDeleted;
    } else {
        Log::Warning("DeleteAccount error:\n" + response.body);
    }
    if (callback) callback(deleted);
}

void DatabaseConnector::AddFeedbackEmail(const std::string& email, OnResult callback) {
    // A second call during the first is dropped, and its callback is not called.
    if (add_email_is_being_executed) return;
    add_email_is_being_executed = true;
    Run(AddFeedbackEmailRoutine(email, std::move(callback)));
}

Routine DatabaseConnector::AddFeedbackEmailRoutine(std::string email, OnResult callback) {
    NamedValues form{{"emailToAdd", email}};
    co_await AddAuthenticationParams(form);
    const WebResponse response =
        co_await WebRequest::PostForm(AuthenticationConfig::db_connector_add_feedback_email(), form).Completion();
    add_email_is_being_executed = false;

    if (!response.Succeeded()) Log::Warning("AddFeedbackEmailAsync error:\n" + response.body);
    // The request's success alone decides; the body is only logged on failure.
    if (callback) callback(response.Succeeded());
}

}  // namespace ombrelo
