#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"
#include "platform/audio/Playback.h"
#include "platform/scene/Object.h"

namespace engine {

void AudioSource::PlayDelayed(float seconds) {
    Audio::Remove([this](const Playback& playback) { return playback.source == this && !playback.oneShot; });
    if (clip && CanPlay()) Audio::Add({.source = this, .clip = clip, .delay = seconds});
}

void AudioSource::Play(AudioClip newClip, float delay) {
    if (!newClip) return;
    clip = newClip;
    PlayDelayed(delay);
}

void AudioSource::PlayOneShot(AudioClip shot, float volumeScale) {
    if (shot && CanPlay()) Audio::Add({.source = this, .clip = shot, .oneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop() {
    Audio::Remove([this](const Playback& playback) { return playback.source == this; });
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(Audio::Playbacks(),
                               [this](const Playback& playback) { return playback.source == this; });
}

void AudioSource::OnEnable() {
    if (m_hasStarted && playOnStart) Play();
}

// The first time waits for the start, so that the object's other components can set the source up as they wake.
void AudioSource::OnStart() {
    m_hasStarted = true;
    if (playOnStart && !IsPlaying()) Play();
}

// Not `IsRunning`: a component that wakes ahead of the source may already play it.
bool AudioSource::CanPlay() const {
    return IsEnabled() && GetObject().IsActive();
}

}  // namespace engine
