/// The club configuration's service. It reads its file anew for each request, and is out of order while there is none.
#include "platform/storage/Files.h"
#include "tools/services/Site.h"
#include "tools/services/club/ClubCatalogue.h"
#include "tools/services/club/SampleClubConfig.h"

namespace tools {

using namespace engine;

void AddClubConfig(Site& site) {
    if (!FileExists(site.PathOf(CLUB_CONFIG_FILE))) site.Write(CLUB_CONFIG_FILE, SampleClubConfig());
    for (const char* path : {"/club/config", "/club/test-config"}) {
        site.routes.push_back({"GET", path, site.Serve(CLUB_CONFIG_FILE)});
    }
    AddClubCatalogue(site);
}

}  // namespace tools
