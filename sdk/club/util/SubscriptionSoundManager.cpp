/*
 * Plays the club's sounds through the first manager's audio source, looked up by sound or given as
 * a record.
 */
#include "sdk/club/util/SubscriptionSoundManager.h"

#include <algorithm>

#include "platform/audio/AudioListener.h"
#include "sdk/club/util/SubscriptionUtils.h"

namespace ombrelo {

using namespace engine;

void SoundSO::Play() const {
    SubscriptionSoundManager::PlaySound(*this);
}

void SubscriptionSoundManager::OnCreate() {
    if (!instance) instance = this;
}

void SubscriptionSoundManager::PlaySound(SubscriptionSound sound) {
    if (!instance) return;
    const auto record = std::ranges::find(instance->sounds, sound, &SoundSO::sound);
    // A sound without a record is passed over in silence.
    if (record != instance->sounds.end()) PlaySound(*record);
}

void SubscriptionSoundManager::PlaySound(const SoundSO& record) {
    if (!instance || SubscriptionUtils::SubscriptionSoundsMuted() || AudioListener::paused) return;
    // The sounds share this one source, so volume and pitch are set anew before each play.
    instance->audioSource->volume = record.volume;
    instance->audioSource->pitch = record.pitch;
    instance->audioSource->PlayOneShot(record.audioClip);
}

}  // namespace ombrelo
