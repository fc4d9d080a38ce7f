/*
 * Brings audio sources to one common state, which callers then adjust.
 */
#include "game/shell/Sound.h"

#include "game/shell/Config.h"

namespace game {

AudioSource& SetUpSource(AudioSource& source) {
    source.volume = Config::VOLUME;
    source.loop = false;
    source.playOnStart = false;
    source.Stop();
    return source;
}

AudioSource& AddSource(Object& object) {
    return SetUpSource(object.Add<AudioSource>());
}

// With a minimum of 0 the linear fade begins at the source itself, so half of `maxDistance` gives
// about half the volume at full `blend`.
void MakePositional(AudioSource& source, float blend, float maxDistance) {
    source.spatialBlend = blend;
    source.rolloff = Rolloff::Linear;
    source.minDistance = 0;
    source.maxDistance = maxDistance;
    source.dopplerLevel = 0;
}

void DefaultClip(AudioClip& clip, std::string_view path) {
    if (!clip) clip = AudioClip::Load(path);
}

}  // namespace game
