/*
 * Moves a panel between its hidden and shown positions and counts the time it goes unused.
 * Subclasses call Initialize first, since the positions and the list come from there. Show, Hide
 * and use of the list set the count back to zero.
 */
#include "game/screens/panels/UIPanel.h"

#include "platform/base/Time.h"

namespace game {

namespace {

constexpr float NEAR_ENOUGH = 0.05f;

}  // namespace

void UIPanel::Initialize() {
    SetUpSlide();
    m_showPosition = -m_hidePosition;

    m_uiItemList = GetObject().InChildren<UIItemList>();
    // The wheel and the scroll bar are use too, though no button learns of them.
    if (m_uiItemList)
        m_uiItemList->GetObject().Require<ScrollView>().OnValueChanged.Subscribe(this,
                                                                                 [this](Vec2) { ResetIdleTimer(); });
}

bool UIPanel::IsAtShowPosition() const {
    return glm::distance(Position(), m_showPosition) < NEAR_ENOUGH;
}

void UIPanel::Show() {
    // A panel that has only just begun to hide is still near its shown position, so the state is
    // checked too; otherwise Show would let it slide away.
    if (IsAtShowPosition() && m_state != UIPanelState::STATE_HIDING) return;
    m_state = UIPanelState::STATE_SHOWING;
    ResetIdleTimer();
    SlideTo(m_showPosition, SlideSeconds(m_showPosition), m_openSound);
}

void UIPanel::Hide() {
    m_state = UIPanelState::STATE_HIDING;
    ResetIdleTimer();
    SlideTo(m_hidePosition, SlideSeconds(m_hidePosition), m_closeSound);
}

void UIPanel::OnFrame() {
    // Time counts only while the subclass calls the panel open, so a hidden one does not hide
    // again.
    if (!IsOpen()) return;
    m_idleTimer += Time::Delta();
    if (m_idleTimer > idleDuration && Retracts()) Hide();
}

}  // namespace game
