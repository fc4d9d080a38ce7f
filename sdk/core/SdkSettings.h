/// The SDK's share of the settings file. With no hosts set, no connection is ever opened.
#pragma once

#include <string>

namespace ombrelo {

struct SdkSettings {
    /// Set once, before the first scene.
    static SdkSettings current;

    /// These two end in "/"; the other hosts do not.
    std::string config_url_1;
    std::string config_url_2;

    std::string web_api_url;
    std::string analytics_url;
    std::string club_backend_url;
    std::string club_backend_dev_url;
    std::string saved_data_manager_url;

    /// The digest of the key that opens the debug console, in hexadecimal.
    std::string console_key_sha512;

    /// Who the application is to the studio's services, in decimal digits; "0" until it has been given an id.
    std::string production_app_id = "0";
    std::string app_id = "0";

    /// The app group that it shares with the studio's other apps.
    std::string shared_data_name;

    /// Where each publisher's privacy page is: three hosts, and one whole address.
    std::string ombrelo_site_url;
    std::string fennowick_site_url;
    std::string quillmoor_site_url;
    std::string harrowdale_privacy_url;

    /// What the native store is enciphered with. Its entries read back only with the values that they were written
    /// with. The vector is 16 bytes long.
    std::string native_store_pass_phrase = "7FN!u@B3_OU!um@!fRU@s*h%SQJsiiZidyLkhY2hyoJ8Bm3&Jv";
    std::string native_store_salt = "T@VUtLYLOsTDVQ-n23&+WtM6zHSuciEp8o8A2S0z+ya&8B-OK@";
    std::string native_store_vector = "wt4TOWkpeH2yDvFs";

    /// Who it is to Google's sign-in, until the club configuration says otherwise.
    std::string google_api_project_id;
    std::string google_api_account;
    std::string google_api_web_client_id;

    void Fields(auto& f) {
        f("config_url_1", config_url_1);
        f("config_url_2", config_url_2);
        f("web_api_url", web_api_url);
        f("analytics_url", analytics_url);
        f("club_backend_url", club_backend_url);
        f("club_backend_dev_url", club_backend_dev_url);
        f("saved_data_manager_url", saved_data_manager_url);
        f("console_key_sha512", console_key_sha512);
        f("production_app_id", production_app_id);
        f("app_id", app_id);
        f("shared_data_name", shared_data_name);
        f("ombrelo_site_url", ombrelo_site_url);
        f("fennowick_site_url", fennowick_site_url);
        f("quillmoor_site_url", quillmoor_site_url);
        f("harrowdale_privacy_url", harrowdale_privacy_url);
        f("native_store_pass_phrase", native_store_pass_phrase);
        f("native_store_salt", native_store_salt);
        f("native_store_vector", native_store_vector);
        f("google_api_project_id", google_api_project_id);
        f("google_api_account", google_api_account);
        f("google_api_web_client_id", google_api_web_client_id);
    }
};

inline SdkSettings SdkSettings::current;

}  // namespace ombrelo
