/// Pitched instruments, built from sine waves that each die away at their own pace.
#pragma once

#include <vector>

#include "tools/bake/sound/Score.h"
#include "tools/bake/sound/Signal.h"

namespace tools {

struct Tone {
    struct Partial {
        float ratio;  // to the note's frequency
        float level;
        float ring = 0;  // seconds to fall by 60 dB; 0 holds its level
    };
    /// A wavering of the pitch.
    struct Vibrato {
        float hertz = 0;
        float semitones = 0;
        float onset = 0.001f;  // seconds to reach its full depth
    };

    std::vector<Partial> partials{};
    float attack = 0.004f;  // seconds
    float release = 0;      // seconds from the note's end to silence; 0 lets it ring out
    Vibrato vibrato{};
    float drop = 0;  // semitones that a struck skin starts above its pitch

    Signal Play(const Note& note) const;
};

}  // namespace tools
