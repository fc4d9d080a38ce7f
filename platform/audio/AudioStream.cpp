/*
 * Opens a backend voice on the first feed and sends samples to it; after Stop, the next feed opens
 * a new one.
 */
#include "platform/audio/AudioStream.h"

#include <utility>

#include "platform/audio/Audio.h"

namespace engine {

void AudioStream::Feed(std::span<const std::int16_t> samples, int sampleRate) {
    if (m_voice == VoiceId::None) m_voice = Audio::Backend().OpenStream();
    Audio::Backend().Feed(m_voice, samples, sampleRate);
}

void AudioStream::Stop() {
    if (m_voice != VoiceId::None) Audio::Backend().Stop(std::exchange(m_voice, VoiceId::None));
}

}  // namespace engine
