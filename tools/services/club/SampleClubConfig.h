/// The club configuration that the services begin with: the club is on in every store, and every kind of ad stays.
#pragma once

#include <string>

namespace tools {

constexpr const char* CLUB_CONFIG_FILE = "club_config.json";

/// Who the sample game is to the backend.
constexpr const char* CLUB_PROJECT_ID = "sample-project";

std::string SampleClubConfig();

}  // namespace tools
