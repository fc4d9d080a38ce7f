/*
 * Carries out single steps of the tutorial on Mossling, the hand and the animator. Mossling and
 * the animator are looked up at the start, so no step that uses them may come earlier.
 */
#include "game/world/intro/IntroTutorialController.h"

#include "game/world/intro/TutorialProgress.h"
#include "platform/base/Log.h"
#include "platform/scene/Scenes.h"

namespace game {

void IntroTutorialController::OnStart() {
    introMossling = GetObject().InChildren<IntroMossling>();
    m_animator = GetObject().Get<Animator>();
    // The check for a finished tutorial reads the saved data, which may not have been set up by
    // another object yet.
    if (!ombrelo::SavedData::initialized) ombrelo::SavedData::Init();
}

void IntroTutorialController::ShowResetButtonIfNotNewPlayer() {
    if (TutorialProgress::IsFinished()) resetButton->SetActive(true);
}

void IntroTutorialController::MosslingLands() {
    introMossling->PlayAnimation("move_landing", false);
    // Queued behind the landing, which does not loop, so idle follows it.
    introMossling->QueueAnimation(IntroMossling::IDLE, true);
    introMossling->PlayLandSound();
}

bool IntroTutorialController::CheckFinger() const {
    if (!fingerMoveToTarget) Log::Error("IntroTutorialController :: No finger move to target reference is assigned.");
    return fingerMoveToTarget != nullptr;
}

void IntroTutorialController::PlayFingerFrom(const Object& button) {
    if (CheckFinger()) fingerMoveToTarget->StartAnimation(button.Position());
}

void IntroTutorialController::StopFingerToTarget() {
    if (!CheckFinger()) return;
    fingerMoveToTarget->StopAnimation();
    m_animator->SetBool("Dragged", false);
}

void IntroTutorialController::LoadNext() {
    // From the scene with build index 1 this loads index 2, so the build order matters.
    Scenes::Load(Scenes::Active().BuildIndex() + 1);
}

}  // namespace game
