/// What the events of the tutorial's animator call. The order of the steps is the animator's alone.
#pragma once

#include "game/world/intro/FingerMoveToTarget.h"
#include "game/world/intro/IntroMossling.h"
#include "game/world/intro/UITutorialPlatform.h"

namespace game {

/// Stands beside the animator, above Mossling.
class IntroTutorialController : public Component {
public:
    Ref<Object> resetButton;
    Ref<UITutorialPlatform> horizontalBtn;
    Ref<UITutorialPlatform> verticalBtn;
    Ref<Object> oneWheel;
    /// Without one the tutorial goes on without hints.
    Ref<FingerMoveToTarget> fingerMoveToTarget;

    void ShowResetButtonIfNotNewPlayer();

    void MosslingWavingParachute() { introMossling->PlayAnimation("move_wavingParachute", true); }
    void MosslingLandsParachute() { introMossling->PlayAnimation("move_landingParachute", true); }
    void MosslingLands();
    void MosslingEnableInteractions() { introMossling->EnableInteractions(); }
    void MosslingDisableInteractions() { introMossling->DisableInteractions(); }

    void PlayFingerHorizontalBtnToTarget() { PlayFingerFrom(horizontalBtn->GetObject()); }
    void PlayFingerVerticalBtnToTarget() { PlayFingerFrom(verticalBtn->GetObject()); }
    void PlayFingerOneWheelItemToTarget() { PlayFingerFrom(*oneWheel); }
    void StopFingerToTarget();

    void RenderHorizontalOnTop() { horizontalBtn->GetObject().SetAsLastSibling(); }
    void RenderVerticalOnTop() { verticalBtn->GetObject().SetAsLastSibling(); }

    /// The scene after the active one, in place of all.
    static void LoadNext();

private:
    void OnStart() override;
    bool CheckFinger() const;
    void PlayFingerFrom(const Object& button);

    Ref<IntroMossling> introMossling;
    Ref<Animator> m_animator;
};

}  // namespace game
