/// The app configuration that the services begin with: sample ads wherever the game has a place for one.
#pragma once

#include <string>

namespace tools {

std::string SampleAppConfig();

}  // namespace tools
