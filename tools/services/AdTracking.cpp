/// The ad-tracking link. The game learns its address from the app configuration.
#include "tools/services/Site.h"

namespace tools {

void AddAdTracking(Site& site) {
    site.routes.push_back({"GET", "/ad-tracking", Acknowledge});
}

}  // namespace tools
