/// Furniture that each press switches on or off, such as the lamp and the radio.
#pragma once

#include "game/world/items/InteractiveTreeObject.h"

namespace game {

class OnOff final : public InteractiveTreeObject {
public:
    AudioClip offAudioClip;
    AudioClip onAudioClip;
    bool audioLoops = false;

    bool IsOn() const { return m_isOn; }

    void OnPointerDown(const Pointer& pointer) override;

private:
    void OnCreate() override;
    const std::string& RestingAnimation() const override { return m_isOn ? m_onAnimation : m_offAnimation; }
    void Switch(bool on);

    Ref<AudioSource> m_audioSource;  // its own, or the sound of putting the radio down would loop with the tune
    std::string m_offAnimation;
    std::string m_onAnimation;
    bool m_isOn = false;
};

}  // namespace game
