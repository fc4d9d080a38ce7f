/// Both hosts of the app configuration.
#include "platform/storage/Files.h"
#include "tools/services/SampleAppConfig.h"
#include "tools/services/Site.h"

namespace tools {

using namespace engine;

namespace {

constexpr const char* FILE_NAME = "app_config.json";
constexpr std::pair<const char*, const char*> HOSTS[] = {{"config_url_1", "/config-1/"},
                                                         {"config_url_2", "/config-2/"}};

}  // namespace

void AddAppConfig(Site& site) {
    // An existing file is left alone, so edits outlast a restart.
    if (!FileExists(site.PathOf(FILE_NAME))) site.Write(FILE_NAME, SampleAppConfig());

    // Both addresses serve the same file, so an edit to it shows at either one. Each setting and
    // its route share one `path` and cannot drift apart.
    for (const auto& [setting, path] : HOSTS) {
        site.settings.Set(setting, site.url + path);
        site.routes.push_back({"GET", path, site.Serve(FILE_NAME)});
    }
}

}  // namespace tools
