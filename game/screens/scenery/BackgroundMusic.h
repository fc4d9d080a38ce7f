/// The music that plays on through every scene.
#pragma once

#include "game/shell/Sound.h"

namespace game {

/// The first one outlives its scene; those that later scenes bring vanish. Its object carries the audio source.
class BackgroundMusic : public Component {
public:
    static inline Ref<BackgroundMusic> Instance;

    bool m_loop = true;
    bool m_playOnAwake = true;

private:
    void OnCreate() override;
};

}  // namespace game
