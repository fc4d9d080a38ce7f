/// Sets up the audio source of its object with the game's volume.
#pragma once

#include "game/shell/Config.h"
#include "platform/audio/AudioSource.h"

namespace game {

class SoundConfig : public Component {
public:
    bool m_loop = false;
    bool m_playOnAwake = false;

private:
    void OnStart() override {
        auto& source = GetObject().Require<AudioSource>();
        source.volume = Config::VOLUME;
        source.loop = m_loop;
        source.playOnStart = m_playOnAwake;
        if (!m_playOnAwake) source.Stop();
    }
};

}  // namespace game
