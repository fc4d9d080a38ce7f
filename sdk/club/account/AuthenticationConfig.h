/// Where the club's backend is and who this game is to it. The club configuration replaces what the settings say.
#pragma once

#include "sdk/club/config/SubscriptionData.h"

namespace ombrelo {

struct AuthenticationConfig {
    static constexpr double renew_access_token_timeout = 480;  // seconds

    static inline std::string google_api_project_id;
    static inline std::string google_api_account;
    static inline std::string google_api_web_client_id;
    static inline FirebaseEndpoints endpoints;

    static void ReadSettings();
};

}  // namespace ombrelo
