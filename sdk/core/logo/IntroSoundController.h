/// Plays the studio's jingle when the logo's animation asks for it.
#pragma once

#include "platform/audio/AudioSource.h"

namespace ombrelo {

class IntroSoundController : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioPlayer;
    engine::AudioClip intro;

    void PlayIntroSound() { audioPlayer->Play(intro); }
};

}  // namespace ombrelo
