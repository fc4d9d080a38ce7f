/*
 * Puts an animated badge on a button and turns it on and off through the animator's "Show" flag.
 */
#include "game/screens/panels/items/UINewItemNotification.h"

namespace game {

UINewItemNotification* UINewItemNotification::AddTo(Object& button, const Template& badge) {
    if (!badge) return nullptr;
    auto& notification = badge.Instantiate<UINewItemNotification>({.parent = &button});
    notification.Initialize(button.Name());
    return &notification;
}

void UINewItemNotification::Initialize(const std::string& name) {
    m_animator = GetObject().Get<Animator>();
    // Keeps the "Show" flag while the button's panel is switched off, so that it still agrees with
    // `m_isShowing` afterwards.
    if (m_animator) m_animator->keepStateWhenDisabled = true;
    GetObject().SetName(name + "Notification");
}

void UINewItemNotification::Show(bool notifyExistence) {
    SetShowing(true);
    if (notifyExistence) OnNotificationExists.Raise();
}

void UINewItemNotification::Hide() {
    SetShowing(false);
}

void UINewItemNotification::SetShowing(bool showing) {
    // Without an animator the badge never counts as showing, though `Show` can still raise its
    // event.
    if (!m_animator) return;
    m_animator->SetBool("Show", showing);
    m_isShowing = showing;
}

}  // namespace game
