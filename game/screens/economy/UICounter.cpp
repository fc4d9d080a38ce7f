/*
 * Holds the sound and animation that the counters share; a missing animator or an empty list of
 * sounds is skipped quietly.
 */
#include "game/screens/economy/UICounter.h"

#include "platform/base/Random.h"

namespace game {

// A derived counter must call this from its own OnStart, or sounds and triggers do nothing.
void UICounter::OnStart() {
    m_audioSource = AddSource(GetObject());
    m_animator = GetObject().Get<Animator>();
    if (m_animator) m_animator->keepStateWhenDisabled = true;
}

void UICounter::PlayCollectSound() {
    if (m_audioSource && !m_tapSounds.empty()) m_audioSource->PlayOneShot(Random::Pick(m_tapSounds));
}

void UICounter::Trigger(std::string_view trigger) {
    if (m_animator) m_animator->SetTrigger(trigger);
}

}  // namespace game
