/*
 * Turns a press into a dragged piece aimed at the next target, and its release into a completed
 * step or another try. The stored pointer blocks further presses until that same pointer is
 * released.
 */
#include "game/world/intro/UITutorialPlatform.h"

namespace game {

void UITutorialPlatform::OnPointerDown(const Pointer& pointer) {
    if (m_pointerEvData || spawnCount >= targetTransforms.size()) return;
    m_pointerEvData = pointer;
    m_animator->SetBool(boolString, true);
    m_spawnedPiece = spawnTemplate.Instantiate<TutorialPlatform>({.position = Vec3()});
    m_spawnedPiece->Initialize(pointer, targetTransforms[spawnCount++]);
    if (Name() == WHEEL_BUTTON_NAME && mossling) mossling->SetWheel(*m_spawnedPiece);
}

void UITutorialPlatform::OnPointerUp(const Pointer& pointer) {
    if (pointer != m_pointerEvData) return;
    m_pointerEvData = nullptr;
    if (m_spawnedPiece->ReleasedNearTarget()) {
        m_animator->SetTrigger("Advance");
        OnStepCompleted.Raise();
    } else {
        m_animator->SetBool(boolString, false);
        // The press had already counted this target, so the next piece aims at it again.
        --spawnCount;
    }
}

}  // namespace game
