/// The remote configuration: from the first host, else the second, else the cache, else the built-in copy.
/// Main thread only.
#pragma once

#include <optional>

#include "platform/base/Event.h"
#include "sdk/core/config/AppConfigData.h"

namespace ombrelo {

class AppConfig {
public:
    /// Applying a configuration leaves the state at loading: it is the ad-quality connector that then sets loaded.
    static constexpr int STATE_LOADING = 0;
    static constexpr int STATE_LOADED = 1;
    static constexpr int STATE_FAILED = 2;
    static constexpr int STATE_DISABLED = 3;

    static constexpr int ACCOUNT_OMBRELO = 0;
    static constexpr int ACCOUNT_FENNOWICK = 1;
    static constexpr int ACCOUNT_HARROWDALE = 2;
    static constexpr int ACCOUNT_QUILLMOOR = 3;

    static constexpr const char* PACKAGE_VERSION = "2021-02-25";
    static constexpr const char* BUNDLE_ID_POSTFIX_FREE = ".free";
    static constexpr const char* BUNDLE_ID_POSTFIX_FULL = ".full";
    static constexpr const char* PLATFORM_NAME_ANDROID = "android";
    static constexpr const char* CONFIG_FILE_NAME_ANDROID = "app_config.android";
    static constexpr const char* CONFIG_FILE_NAME_JSON = "app_config.json";
    static constexpr const char* CONFIG_FILE_NAME_XML = "app_config.xml";
    static constexpr double CONFIG_LOAD_TIMEOUT = 30;  // seconds for each host

    /// Empty until a configuration is applied.
    static inline std::optional<AppConfigInfo> info;
    static inline std::vector<AppConfigLocation> ads;
    static inline std::optional<AppConfigSettings> settings;
    static inline std::vector<AppConfigAdNetwork> ad_networks;

    static inline std::string platform_name = PLATFORM_NAME_ANDROID;
    static inline std::string production_app_id;
    static inline std::string app_id;
    static inline std::string bundle_id_postfix = BUNDLE_ID_POSTFIX_FREE;
    static inline int account = ACCOUNT_OMBRELO;
    static inline bool using_embeded_config = false;

    /// Set by the text that is applied; while it is, every other is refused.
    static inline bool initializing_app_config_data = false;

    static inline engine::Event<int> OnStateChanged;

    /// A configuration has been applied.
    static inline engine::Event<> OnConfigInitialized;

    static int State() { return s_state; }
    static void SetState(int state);

    static void Init();
    static void Update();

    /// Applies a configuration text; false if it is bad or refused.
    static bool InitData(std::string_view text);

private:
    static void LoadConfig();
    static void PollDownload();
    static void FailedToLoad();
    static bool LoadCopy(const std::optional<std::string>& text);
    static void LogConfigInitData(const std::string& source);

    static inline int s_state = STATE_LOADING;
};

}  // namespace ombrelo
