/// The web API, to which the saved data reports a damaged file.
#include "tools/services/Site.h"

namespace tools {

void AddErrorReport(Site& site) {
    site.settings.Set("web_api_url", site.url);
    site.routes.push_back({"GET", "/v3/insert/temp_event", Acknowledge});
}

}  // namespace tools
