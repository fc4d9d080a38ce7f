/// The contact sheets that show all the baked art. They follow the assets, so a new one needs no code.
#pragma once

#include "tools/sheets/ContactSheet.h"

namespace tools {

/// "cast", then those in "outfits/", "clips/", "furniture/" and "art/".
std::vector<ContactSheet> Catalogue();

}  // namespace tools
