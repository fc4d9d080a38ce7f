/// Where the baked assets lie.
#pragma once

#include <string>

namespace engine {

/// Beside the program's folder, in a build and in an install alike. Throws `StartError` if they are missing.
std::string FindAssetFolder();

}  // namespace engine
