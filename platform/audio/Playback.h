/// One clip on its way from beginning to end, kept by the engine's clock.
#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"

namespace engine {

/// It holds a voice of the back end only while it can be heard.
struct Playback {
    Ref<AudioSource> source;
    AudioClip clip;
    float delay = 0;  // seconds left before it begins
    bool oneShot = false;
    float volumeScale = 1;

    double position = 0;  // seconds into the clip
    bool isNew = true;    // it begins at the end of its frame, so that frame's time does not count
    VoiceId voice = VoiceId::None;
    VoiceSettings settings;  // as the voice last got them

    /// False once it has reached its end.
    bool Advance(float seconds);

    /// Takes, adjusts or gives back its voice, to sound as it should now.
    void Sound(AudioBackend& backend);
};

}  // namespace engine
