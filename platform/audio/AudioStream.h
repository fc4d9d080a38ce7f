/// Sound that is handed over piece by piece, such as a video's.
#pragma once

#include "platform/audio/AudioBackend.h"

namespace engine {

/// It goes straight to the output, so neither the listener's pause nor its volume touch it.
class AudioStream {
public:
    AudioStream() = default;
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    /// Plays these interleaved stereo samples after those that it has been fed so far.
    void Feed(std::span<const std::int16_t> samples, int sampleRate);

    /// Drops what has not been heard yet, and gives the voice back. Its owner must do so before it goes.
    void Stop();

private:
    VoiceId m_voice = VoiceId::None;
};

}  // namespace engine
