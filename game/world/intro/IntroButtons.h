/// The intro's play button, and the button that opens the tutorial's panel.
#pragma once

#include "game/shell/Engine.h"
#include "platform/animation/Animator.h"
#include "sdk/ads/slots/PanelAdController.h"

namespace game {

class IntroPlayButton : public Component {
public:
    /// The tutorial's.
    Ref<Animator> m_animator;
    /// Optional.
    Ref<ombrelo::PanelAdController> panelController;

    /// A new player begins the tutorial, and any other goes on to the house.
    void PlayClick();
};

class TutorialPanelOpenBtn : public Component {
public:
    static inline Event<> OnStepCompleted;

    void OpenPanel();

private:
    void OnCreate() override { m_animator = GetObject().InParents<Animator>(); }

    Ref<Animator> m_animator;
};

}  // namespace game
