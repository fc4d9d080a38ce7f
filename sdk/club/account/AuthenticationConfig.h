/// Where the club's backend is and who this game is to it. The club configuration replaces what the settings say.
#pragma once

#include "sdk/club/config/SubscriptionData.h"

namespace ombrelo {

struct AuthenticationConfig {
    static constexpr double renew_access_token_timeout = 480;  // seconds

    static inline std::string google_api_project_id;
    static inline std::string google_api_account;
    static inline std::string google_api_web_client_id;
    /// Replaced whole by the first endpoints record of a downloaded club configuration.
    static inline FirebaseEndpoints endpoints;

    static const std::string& google_api_refresh_access_token_url() { return endpoints.refresh_google_token; }
    static const std::string& google_api_sign_in_url() { return endpoints.sign_in_with_google; }
    static const std::string& google_delete_account_url() { return endpoints.delete_google_user; }
    static const std::string& apple_sign_in_url() { return endpoints.sign_in_with_apple; }
    static const std::string& apple_delete_account_url() { return endpoints.delete_apple_user; }
    static const std::string& amazon_sign_in_url() { return endpoints.sign_in_with_amazon; }
    static const std::string& amazon_delete_account_url() { return endpoints.delete_amazon_user; }
    static const std::string& db_connector_silent_sign_in() { return endpoints.silent_sign_in; }
    static const std::string& db_connector_add_feedback_email() { return endpoints.add_feedback_email; }

    /// The production backend for all but the Amazon sign-in, which has only a development one.
    static void ReadSettings();
};

}  // namespace ombrelo
