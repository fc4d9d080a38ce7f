#include "platform/audio/Playback.h"

#include <utility>

#include "platform/audio/AudioListener.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace engine {

namespace {

constexpr float LOWEST_PITCH = 0.1f;
constexpr float HIGHEST_PITCH = 3;

/// A sound so many units to one side is halfway to that ear. Without it, one that crossed the listener would jump from
/// ear to ear.
constexpr float HALF_PAN_DISTANCE = 4;

float PitchOf(const AudioSource& source) {
    return std::clamp(source.pitch, LOWEST_PITCH, HIGHEST_PITCH);
}

bool IsPaused(const AudioSource& source) {
    return AudioListener::paused || World::IsPausedBy(PauseReason::Minimised) || World::IsFrozen(source.GetObject());
}

float Attenuation(const AudioSource& source, float distance) {
    if (distance <= source.minDistance) return 1;
    if (source.rolloff == Rolloff::Linear) return 1 - InverseLerp(source.minDistance, source.maxDistance, distance);
    return Clamp01(source.minDistance / std::min(distance, source.maxDistance));
}

VoiceSettings SettingsOf(const Playback& playback) {
    const AudioSource& source = *playback.source;
    VoiceSettings settings{.gain = Clamp01(source.volume * playback.volumeScale) * Clamp01(AudioListener::volume),
                           .pitch = PitchOf(source),
                           .loop = source.loop && !playback.oneShot};
    if (const AudioListener* listener = AudioListener::Current(); listener && source.spatialBlend > 0) {
        const Vec3 offset = source.GetObject().Position() - listener->GetObject().Position();
        settings.gain *= Lerp(1.0f, Attenuation(source, glm::length(offset)), source.spatialBlend);
        settings.pan = Lerp(0.0f, offset.x / (std::abs(offset.x) + HALF_PAN_DISTANCE), source.spatialBlend);
    }
    return settings;
}

}  // namespace

bool Playback::Advance(float seconds) {
    if (std::exchange(isNew, false) || IsPaused(*source)) return true;
    if (delay > 0) {
        delay -= seconds;
        return true;
    }
    position += seconds * PitchOf(*source);
    if (source->loop && !oneShot) position = std::fmod(position, clip.Length());
    return position < clip.Length();
}

void Playback::Sound(AudioBackend& backend) {
    const VoiceSettings wanted = SettingsOf(*this);
    if (delay > 0 || wanted.gain == 0 || IsPaused(*source)) {
        backend.Stop(std::exchange(voice, VoiceId::None));
    } else if (voice == VoiceId::None) {
        // In the middle of a clip a voice would begin with a click, so it begins silent and is turned up next frame.
        settings = wanted;
        if (position > 0) settings.gain = 0;
        voice = backend.Play(clip, position, settings);
    } else if (wanted != settings) {
        settings = wanted;
        backend.Adjust(voice, settings);
    }
}

}  // namespace engine
