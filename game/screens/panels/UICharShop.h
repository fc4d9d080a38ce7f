/// The panel of the animals, and the button that opens it.
#pragma once

#include "game/screens/panels/UIPanel.h"

namespace game {

class UICharShop : public UIPanel {
public:
    /// The seconds of every slide, wherever it starts.
    float closeOpenAnimationDuration = ANIM_DURATION;

    /// From `Show` to `Hide`.
    bool IsOpen() const override { return m_state == UIPanelState::STATE_SHOWING; }

private:
    void OnStart() override;
    void OnFrame() override;

    float SlideSeconds(Vec2) const override { return closeOpenAnimationDuration; }
    void UIChar_OnItemUnlocked(UIItem& item);
};

/// Wears a badge while some animal can be afforded.
class UICharPanelOpenBtn : public Component {
public:
    Template notificationTemplate;
    AudioClip m_clickSound;
    AudioClip m_notificationSound;

    void PlayClickSound() { m_audioSource->PlayOneShot(m_clickSound); }
    void PlayNotificationSound() { m_audioSource->Play(m_notificationSound); }

private:
    void OnCreate() override;

    void UIItem_OnNotificationExists();
    void UIItemList_OnNotificationsHidden();

    Ref<UINewItemNotification> m_newItemNotification;
    Ref<AudioSource> m_audioSource;
};

}  // namespace game
