/// The sample catalogue of the club configuration, with its pictures, films and store pages.
#pragma once

#include "platform/base/Json.h"
#include "tools/services/Site.h"

namespace tools {

/// The configuration's "app_list", with "{services}" where the services' address goes.
engine::Json SampleAppList();

/// The configuration's "translations", which give the club screen its video.
engine::Json SampleClubTranslations();

/// Serves "/club/catalogue/NAME" from the baked sample catalogue and "/club/store/N" as a store page.
void AddClubCatalogue(Site& site);

}  // namespace tools
