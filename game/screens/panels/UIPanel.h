/// A list that slides in from an edge of the screen, and back when it has been left alone for a while.
#pragma once

#include "game/screens/SlidingRect.h"
#include "game/screens/panels/UIItemList.h"

namespace game {

/// It is placed hidden, and anchored so that the mirror of that position shows it.
class UIPanel : public SlidingRect {
public:
    AudioClip m_openSound;
    AudioClip m_closeSound;

    float idleDuration = 8;  // seconds

    /// Nothing if it is out already.
    void Show();
    void Hide();

    virtual bool IsOpen() const = 0;

    void ResetIdleTimer() { m_idleTimer = 0; }
    void PanelInteraction() { ResetIdleTimer(); }

protected:
    enum class UIPanelState { STATE_ENABLED, STATE_SHOWING, STATE_HIDING };

    UIPanel() { m_soundDelay = ANIM_DURATION; }

    void OnFrame() override;

    void Initialize();
    bool IsAtShowPosition() const;

    virtual float SlideSeconds(Vec2 target) const = 0;
    virtual bool Retracts() const { return true; }

    UIPanelState m_state = UIPanelState::STATE_ENABLED;
    Ref<UIItemList> m_uiItemList;

private:
    float m_idleTimer = 0;
};

}  // namespace game
