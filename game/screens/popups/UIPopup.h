/// A window that slides from where it was placed, off screen, to the origin of its anchors and back.
#pragma once

#include "game/screens/SlidingRect.h"
#include "platform/input/Pointer.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

class UIPopup : public SlidingRect {
public:
    static inline Event<> OnPopupShow;
    static inline Event<> OnPopupHide;

    AudioClip m_showSound;
    AudioClip m_hideSound;

    /// Optional. A veil over the rest of the screen, which fades in as the popup comes.
    Ref<CanvasGroup> dimmer;

    /// Optional. What is switched off while the popup is away, so that it costs nothing.
    Ref<Object> body;

    void Show();
    void Hide();

    /// Without an event.
    void HideImmediately() override;

    /// From `Show` to `Hide`, wherever the slide stands.
    bool IsShown() const { return m_isShown; }

protected:
    void OnCreate() override;

private:
    void OnMoved() override;

    void Slide(bool show);

    bool m_isShown = false;
};

/// A tappable area that closes the popup it is in.
class UIPopupCanceller : public Component, public ClickHandler {
public:
    void OnPointerClick(const Pointer& pointer) override;

protected:
    virtual void Cancel(UIPopup& popup) { popup.Hide(); }

private:
    void OnCreate() override;

    Ref<UIPopup> m_popup;
};

}  // namespace game
