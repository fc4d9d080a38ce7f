/// Other programs, to check our work against.
#pragma once

#include <string>

namespace test {

/// What a shell command prints, run in the data folder. The case fails unless it succeeds.
std::string Shell(const std::string& command);

}  // namespace test
