/*
 * Fills the static configuration from the current settings, with each endpoint made of a base
 * address and a fixed path. It has to run before a downloaded club configuration is applied,
 * because it overwrites the endpoints whole.
 */
#include "sdk/club/account/AuthenticationConfig.h"

#include "sdk/core/SdkSettings.h"

namespace ombrelo {

void AuthenticationConfig::ReadSettings() {
    const SdkSettings& settings = SdkSettings::current;
    google_api_project_id = settings.google_api_project_id;
    google_api_account = settings.google_api_account;
    google_api_web_client_id = settings.google_api_web_client_id;

    const std::string& backend = settings.club_backend_url;
    // The base must not end in a slash: "base" gives "base/silentSignIn", but "base/" would give
    // "base//silentSignIn".
    endpoints = {.refresh_google_token = backend + "/refreshGoogleToken",
                 .sign_in_with_google = backend + "/signInWithGoogle",
                 .delete_google_user = backend + "/deleteGoogleUser",
                 .sign_in_with_apple = backend + "/signInWithApple",
                 .delete_apple_user = backend + "/deleteAppleUser",
                 .sign_in_with_amazon = settings.club_backend_dev_url + "/signInWithAmazon",
                 .delete_amazon_user = backend + "/deleteAmazonUser",
                 .silent_sign_in = backend + "/silentSignIn",
                 .add_feedback_email = backend + "/addFeedbackEmail"};
}

}  // namespace ombrelo
