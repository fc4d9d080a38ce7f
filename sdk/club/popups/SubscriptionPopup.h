/// The base of the club's popups: each lies over all that came before it, slides in, and fades away.
#pragma once

#include "platform/scene/Template.h"
#include "sdk/club/kit/Frames.h"
#include "sdk/club/kit/Motion.h"
#include "sdk/club/navigation/SubscriptionManager.h"

namespace ombrelo {

class SubscriptionPopup : public engine::Component {
public:
    static constexpr const char* FOLDER = "Popups/";

    engine::Ref<engine::Canvas> rootCanvas;
    engine::Ref<engine::RectTransform> holder;  // what slides in
    engine::Ref<engine::CanvasGroup> rootCanvasGroup;
    bool IsClosing = false;

    /// Whenever its object becomes inactive, which includes the end of `Close`.
    engine::Event<> OnClosed;

    static std::string GetPopupName(const std::string& name, bool portrait = SubscriptionManager::IsPortrait()) {
        return portrait ? name + "Portrait" : name;
    }

    /// The twin for the screen's shape, not yet shown.
    template <class Popup>
    static Popup& Create(const std::string& name) {
        return engine::Template(FOLDER + GetPopupName(name)).Instantiate<Popup>();
    }

    /// For a template: takes the dialog's parts as its own, and closes with its button.
    void Adopt(const club::Dialog& dialog);

    virtual void Show();
    virtual void OnClickClose() { Close(); }
    virtual void Close();

protected:
    /// An override calls these first.
    virtual void OnActivated();
    virtual void OnDeactivated() { OnClosed.Raise(); }

private:
    void OnEnable() final { OnActivated(); }
    void OnDisable() final { OnDeactivated(); }

    engine::TweenId m_closingAnimID = 0;
};

/// A popup of which there is one, switched on and off, with the template `Popup::TEMPLATE`.
template <class Popup>
class ReusablePopup : public SubscriptionPopup {
public:
    static inline engine::Ref<Popup> Current;

    static bool IsOpened() { return Current && Current->GetObject().IsActiveSelf(); }

    static void Open() {
        if (Current) return Current->GetObject().SetActive(true);
        Current = engine::Template(Popup::TEMPLATE).Instantiate<Popup>();
    }

    void Show() override {}
    void Close() override { Popup::Disable(); }
};

/// Swallows every touch while a scene of the club is loading.
class BlockerPopup : public ReusablePopup<BlockerPopup> {
public:
    static constexpr const char* TEMPLATE = "Popups/BlockerPopup";

    static void Disable() {
        if (Current) Current->GetObject().SetActive(false);
    }
};

}  // namespace ombrelo
