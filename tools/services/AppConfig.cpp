/// Both hosts of the app configuration. They read its file anew for each request, and put the services' address,
/// which changes with every start, in place of "{services}".
#include "platform/base/ReadFile.h"
#include "platform/base/Strings.h"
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
    if (!FileExists(site.PathOf(FILE_NAME))) site.Write(FILE_NAME, SampleAppConfig());

    const auto serve = [path = site.PathOf(FILE_NAME), url = site.url](const Request&) {
        const std::optional<std::string> text = ReadFile(path);
        return text ? Response{ReplaceAll(*text, "{services}", url)} : Response{"{}", Response::NOT_FOUND};
    };
    for (const auto& [setting, path] : HOSTS) {
        site.settings.Set(setting, site.url + path);
        site.routes.push_back({"GET", path, serve});
    }
}

}  // namespace tools
