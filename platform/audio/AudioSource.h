/// Plays sounds from an object.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace engine {

/// How a sound fades beyond its source's `minDistance`.
enum class Rolloff {
    Logarithmic,  // by half whenever the distance doubles, as far as `maxDistance`
    Linear,       // evenly, to silence at `maxDistance`
};

/// It plays only while it is enabled and its object is active. Its values may change while it plays, but a new `clip`
/// waits for the next `Play`. Playing an empty clip is no error.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;  // 0 to 1
    float pitch = 1;   // 2 is an octave up and twice as fast
    bool loop = false;
    bool playOnStart = false;  // and whenever it is enabled again

    /// 0 is heard alike everywhere; 1 fades with distance and comes from its side.
    float spatialBlend = 0;
    Rolloff rolloff = Rolloff::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    float dopplerLevel = 0;  // only kept: nothing here moves fast enough to bend a pitch

    /// Plays `clip` from its beginning, in place of what the last `Play` began.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);

    /// Makes `newClip` the clip and plays it; an empty one changes nothing.
    void Play(AudioClip newClip, float delay = 0);

    /// Plays `shot` once, over whatever else it plays.
    void PlayOneShot(AudioClip shot, float volumeScale = 1);

    /// Stops one-shots too.
    void Stop();

    /// Whether anything of its own sounds, waits or is paused. This follows the engine's clock, whatever the output.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { Stop(); }

    bool CanPlay() const;

    bool m_hasStarted = false;
};

}  // namespace engine
