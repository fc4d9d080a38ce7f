/// The instruments that a score can name.
#pragma once

#include <string_view>
#include <variant>

#include "tools/bake/sound/Noise.h"
#include "tools/bake/sound/Tone.h"
#include "tools/bake/sound/Voice.h"

namespace tools {

struct Instrument {
    std::string_view name;
    std::variant<Tone, Noise, Voice> sound;
    float strum = 0;  // seconds between the notes of a chord

    /// Null when there is none of that name.
    static const Instrument* Find(std::string_view name);
    Signal Play(const Note& note) const;
};

}  // namespace tools
