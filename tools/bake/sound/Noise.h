/// Unpitched instruments: noise, coloured by a filter that follows the note's pitch.
#pragma once

#include "tools/bake/sound/Score.h"
#include "tools/bake/sound/Signal.h"

namespace tools {

struct Noise {
    float resonance = 1;     // higher is narrower, towards a whistle
    float attack = 0.5f;     // the share of the note that swells; the rest fades
    float fadePower = 1;     // higher dies away sooner
    float flutterHertz = 0;  // how often the level jumps at random; 0 is steady

    Signal Play(const Note& note) const;
};

}  // namespace tools
