/// The club's few sounds. Without a manager, or while they are muted, asking for one does nothing.
#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"

namespace ombrelo {

enum class SubscriptionSound { ButtonClick, Cheer, Wrong };

struct SoundSO {
    SubscriptionSound sound = SubscriptionSound::ButtonClick;
    engine::AudioClip audioClip;
    float volume = 0.5f;
    float pitch = 1;

    void Play() const;
};

class SubscriptionSoundManager : public engine::Component {
public:
    static inline engine::Ref<SubscriptionSoundManager> instance;

    engine::Ref<engine::AudioSource> audioSource;
    std::vector<SoundSO> sounds;  // of two for one sound, the first plays

    static void PlaySound(SubscriptionSound sound);
    static void PlaySound(const SoundSO& record);

private:
    void OnCreate() override;
};

}  // namespace ombrelo
