/// The commands of a playtest script; the README beside this file lists them.
#pragma once

#include <iosfwd>

#include "tools/playtest/Player.h"

namespace tools {

/// Carries out one line. Throws `Failure`.
void RunLine(Player& player, std::string_view line);

/// Carries out each line as it arrives, up to the first that fails, which it reports on standard error.
bool RunScript(Player& player, std::istream& script);

}  // namespace tools
