#include "game/world/items/OnOff.h"

#include "game/shell/Sound.h"

namespace game {

void OnOff::OnCreate() {
    InteractiveTreeObject::OnCreate();
    m_offAnimation = FindAnimation("off");
    m_onAnimation = FindAnimation("on");

    m_audioSource = AddSource(GetObject());
    MakeLocal(*m_audioSource);
    Switch(false);
}

void OnOff::OnPointerDown(const Pointer& pointer) {
    InteractiveTreeObject::OnPointerDown(pointer);
    Switch(!m_isOn);
}

void OnOff::Switch(bool on) {
    m_isOn = on;
    Loop(RestingAnimation());

    // A tune also goes on when the map is shown again; a click is not repeated.
    m_audioSource->loop = m_audioSource->playOnStart = audioLoops && on;
    m_audioSource->Play(on ? onAudioClip : offAudioClip);
}

}  // namespace game
