/// What `expect` and `until` can ask.
#pragma once

#include <functional>

#include "tools/playtest/Player.h"
#include "tools/playtest/Words.h"

namespace tools {

/// Gives nothing while it holds, and else what was found instead.
using Condition = std::function<std::optional<std::string>()>;

/// Takes the condition's name and its arguments.
Condition ParseCondition(Words& words, const Player& player);

}  // namespace tools
