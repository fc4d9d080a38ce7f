/// The popup that offers diamonds for watching an ad, and its buttons.
#pragma once

#include "game/screens/popups/UIPopup.h"
#include "platform/animation/Animator.h"

namespace game {

/// Opens by itself when a lock is tried with too few diamonds, if rewarded ads are on.
class UIGetDiamondsPopup : public UIPopup {
private:
    void OnCreate() override;
    void OnEnable() override { HideImmediately(); }

    void OnNotEnoughDiamonds();
};

class UIGetDiamondsPopupOpenBtn : public Component, public ClickHandler {
public:
    Ref<UIGetDiamondsPopup> m_popup;

    void OnPointerClick(const Pointer& pointer) override;
};

/// Starts the ad and pays for it.
class UIGetDiamondsPopupGetFreeBtn : public Component {
public:
    int m_increaseAmt = 1;

    /// With the trigger "cant"; optional.
    Ref<Animator> m_animator;

    void WatchAdToGetDiamond();
    void OnAdFinished(bool success);
    void GiveDiamond();
    void Refuse();

private:
    void OnCreate() override;

    AudioClip m_cantAddClip;
    AudioClip m_btnClickClip;
    Ref<UIGetDiamondsPopup> m_popup;
    Ref<AudioSource> m_as;
};

}  // namespace game
