/// A "no connection" popup that offers to try the privacy page again, for games that want one.
#pragma once

#include <functional>

#include "platform/animation/Animator.h"
#include "platform/input/Pointer.h"

namespace ombrelo {

/// Turns a click on its object, and the end of the object's animation, into calls.
class PrivacyPolicyCallbacks : public engine::Component, public engine::ClickHandler {
public:
    /// The state that counts as the animation playing.
    static constexpr const char* PRESS_STATE = "Press";

    std::function<void()> action_callback;
    std::function<void()> anim_completed_callback;

    void OnAnimationEnd() const;
    void OnPointerClick(const engine::Pointer& pointer) override;

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::Animator> m_anim;
    bool m_animPrevState = false;
};

class PrivacyPolicyPopupController : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "Ombrelo/PrivacyPolicyPopup";

    static void Build(engine::Object& root);

    void OnBackgroundClicked();

    /// The panel only keeps the touch from the background.
    void OnMainClicked() {}

    void OnCloseClicked();
    void OnTryAgainClicked();
    void OnCloseAnimEnd();
    void OnTryAgainAnimEnd();

private:
    using Handler = void (PrivacyPolicyPopupController::*)();

    void OnStart() override;
    engine::Object& Wire(const char* name, Handler clicked, Handler animationEnded = nullptr);

    engine::Ref<engine::Object> m_btnClose;
    engine::Ref<engine::Object> m_btnTryAgain;
};

}  // namespace ombrelo
