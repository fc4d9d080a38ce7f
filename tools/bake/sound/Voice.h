/// The animals' voice: the harmonics of a pitch, shaped by a small mouth that moves through a syllable's letters.
#pragma once

#include "tools/bake/sound/Score.h"
#include "tools/bake/sound/Signal.h"

namespace tools {

struct Voice {
    float mouthSize = 1;   // 1 is a small child's; larger is darker
    float growlDepth = 0;  // 0 to 1

    static bool CanSay(char letter);
    Signal Play(const Note& note) const;
};

}  // namespace tools
