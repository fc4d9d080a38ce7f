/// What the diamond bar and the level bar have in common.
#pragma once

#include <string_view>
#include <vector>

#include "game/shell/Sound.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Label.h"

namespace game {

class UICounter : public Component {
public:
    Ref<Label> m_levelText;
    std::vector<AudioClip> m_tapSounds;

    /// One of `m_tapSounds`, at random.
    void PlayCollectSound();

protected:
    void OnStart() override;

    void Trigger(std::string_view trigger);

private:
    Ref<Animator> m_animator;
    Ref<AudioSource> m_audioSource;
};

}  // namespace game
