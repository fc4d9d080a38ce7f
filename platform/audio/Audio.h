/// The sound of the whole application, as the host drives it.
#pragma once

#include <functional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/base/Event.h"

namespace engine {

class AudioBackend;
struct Playback;

enum class AudioOutput {
    Device,    // the machine's speakers, or silence if it has none
    Loopback,  // heard through `Audio::Hear`
    None,
};

/// Sources behave alike whatever the output, and also before `Start`.
class Audio {
public:
    /// Raised when a source is told to play a clip, for tools and tests that watch what is heard.
    static inline Event<AudioClip> OnPlay;

    static void Start(AudioOutput output);

    /// Once a frame, after everything has moved.
    static void Step();
    static void Stop();

    /// The loopback's next `seconds`, as interleaved stereo samples; empty with another output.
    static std::vector<float> Hear(double seconds);

    /// How many clips the output is mixing.
    static std::size_t VoiceCount();

private:
    friend class AudioSource;
    friend class AudioStream;

    static AudioBackend& Backend();
    static const std::vector<Playback>& Playbacks();
    static void Add(const Playback& playback);
    static void Remove(const std::function<bool(const Playback&)>& matches);
};

}  // namespace engine
