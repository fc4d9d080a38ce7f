/// The badge that tells of something new to buy.
#pragma once

#include "game/shell/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Template.h"

namespace game {

class UINewItemNotification : public Component {
public:
    static inline Event<> OnNotificationExists;

    /// A hidden badge on `button`; null for an empty template.
    static UINewItemNotification* AddTo(Object& button, const Template& badge);

    void Initialize(const std::string& name);

    /// With `notifyExistence` it raises `OnNotificationExists`, even if it was showing already.
    void Show(bool notifyExistence);
    void Hide();
    bool IsShowing() const { return m_isShowing; }

private:
    void SetShowing(bool showing);

    Ref<Animator> m_animator;
    bool m_isShowing = false;
};

}  // namespace game
