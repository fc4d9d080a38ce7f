/// How every audio source of the game is set up.
#pragma once

#include "game/shell/Engine.h"
#include "platform/audio/AudioSource.h"

namespace game {

/// The game's volume, no looping, no playing on start, stopped.
AudioSource& SetUpSource(AudioSource& source);

/// A new source that is set up so.
AudioSource& AddSource(Object& object);

/// Lets a source fade evenly to silence at `maxDistance`, by the share `blend`.
void MakePositional(AudioSource& source, float blend, float maxDistance);

/// Gives a clip that its template has left empty the default at `path`.
void DefaultClip(AudioClip& clip, std::string_view path);

}  // namespace game
