/*
 * Puts together the club configuration as indented JSON text. Two literals hold the fixed parts,
 * and the project id, the app list and the translations are joined in as values. Everything is
 * parsed and joined afresh on each call, so no state is kept between calls.
 */
#include "tools/services/club/SampleClubConfig.h"

#include "platform/base/Json.h"
#include "tools/services/club/ClubCatalogue.h"

namespace tools {

using namespace engine;

namespace {

constexpr int INDENT = 2;

// The mark {services} goes out as it stands, since nothing here fills it in. The tracking config
// is a string that itself holds JSON, so its inner quotes need their backslashes, which the raw
// literal passes on to the parser.
constexpr const char* BASE = R"({
    "version": "1.1",
    "firebase_endpoints": [{
        "refresh_google_token": "{services}/club/refreshGoogleToken",
        "sign_in_with_google": "{services}/club/signInWithGoogle",
        "delete_google_user": "{services}/club/deleteGoogleUser",
        "sign_in_with_apple": "{services}/club/signInWithApple",
        "delete_apple_user": "{services}/club/deleteAppleUser",
        "sign_in_with_amazon": "{services}/club/signInWithAmazon",
        "delete_amazon_user": "{services}/club/deleteAmazonUser",
        "silent_sign_in": "{services}/club/silentSignIn",
        "add_feedback_email": "{services}/club/addFeedbackEmail"
    }],
    "settings": [{
        "firebase_tracking_enabled": true,
        "firebase_tracking_config": "{\"trackedEvents\": [{\"ev\": \"opened_subscription_panel\", \"mev\": 10, \"en\": true}]}"
    }]
})";

constexpr const char* THIS_GAME = R"({
    "bundle": "com.ombrelo.boughstead", "active": true, "android": true, "amazon": true, "ios": true,
    "rew": true, "interstitial": true, "promo_panel": true,
    "google_api_web_client_id": "sample-web-client", "google_api_account": "sample-account"
})";

}  // namespace

std::string SampleClubConfig() {
    Json config = Json::Parse(BASE);
    config.Set("games", Json::Array({Json::Parse(THIS_GAME).Set("google_api_project_id", CLUB_PROJECT_ID)}));
    config.Set("app_list", SampleAppList()).Set("translations", SampleClubTranslations());
    return config.Dump(INDENT) + '\n';
}

}  // namespace tools
