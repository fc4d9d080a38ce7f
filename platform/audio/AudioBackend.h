/// What the engine asks of a sound library. The base class is the null back end: it takes everything and stays silent.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

/// One clip sounding on the back end. An id is never used twice, and one whose voice has ended is ignored.
enum class VoiceId : std::uint64_t { None };

struct VoiceSettings {
    float gain = 1;
    float pan = 0;  // -1 left to 1 right; a stereo clip keeps its own
    float pitch = 1;
    bool loop = false;

    bool operator==(const VoiceSettings&) const = default;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Starts `offset` seconds into the clip. `None` when there is no voice to spare.
    virtual VoiceId Play(const AudioClip& /*clip*/, double /*offset*/, const VoiceSettings&) { return VoiceId::None; }
    /// A voice that plays what it is fed, waits when that runs out, and lasts until it is stopped.
    virtual VoiceId OpenStream() { return VoiceId::None; }
    virtual void Feed(VoiceId, std::span<const std::int16_t> /*stereoSamples*/, int /*sampleRate*/) {}
    virtual void Adjust(VoiceId, const VoiceSettings&) {}
    /// Fades the voice out at once, without a click.
    virtual void Stop(VoiceId) {}
    /// Frees the voices that have ended.
    virtual void Step() {}
    virtual std::size_t VoiceCount() const { return 0; }
    /// Mixes the next `seconds` into interleaved stereo samples. Only a loopback does.
    virtual std::vector<float> Hear(double /*seconds*/) { return {}; }
};

}  // namespace engine
