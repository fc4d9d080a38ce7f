/// Reads a score, whose format assets/README.md describes.
#pragma once

#include <istream>

#include "tools/bake/sound/Score.h"
#include "tools/bake/sound/Words.h"

namespace tools {

/// Throws a `ScoreError` that reads "name:line: reason".
std::vector<Sound> ReadScore(std::istream& text, const std::string& name);

}  // namespace tools
