/*
 * Both buttons set triggers on the tutorial's animator, except that after a finished tutorial the
 * play button loads the next scene instead.
 */
#include "game/world/intro/IntroButtons.h"

#include "game/world/intro/IntroTutorialController.h"
#include "game/world/intro/TutorialProgress.h"

namespace game {

void IntroPlayButton::PlayClick() {
    if (TutorialProgress::IsFinished()) {
        IntroTutorialController::LoadNext();
    } else {
        m_animator->SetTrigger("PlayClicked");
    }
    if (panelController) panelController->Hide();
}

void TutorialPanelOpenBtn::OpenPanel() {
    m_animator->SetTrigger("MenuClicked");
    OnStepCompleted.Raise();
}

}  // namespace game
