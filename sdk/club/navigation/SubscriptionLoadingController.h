/// The door to the club. It opens a scene only once the service's own configuration is there, and meanwhile shows
/// that it is loading, or offers to try again.
#pragma once

#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Button.h"
#include "sdk/core/club/SubscriptionFacade.h"

namespace ombrelo {

enum class LoadingPanelState { disabled, showing_loading, showing_retry, hide };

class SubscriptionLoadingController : public engine::Component {
public:
    using Action = std::function<void()>;

    static constexpr const char* TEMPLATE = "SubscriptionLoadingPanel";

    engine::Ref<engine::Object> background;  // the body, which grows and shrinks
    engine::Ref<engine::Image> overlay;
    engine::Ref<engine::Object> loading_panel;
    engine::Ref<engine::Object> retry_panel;
    engine::Ref<engine::Button> close_button;
    engine::Ref<engine::Button> retry_button;
    engine::Ref<engine::Object> loading_arrow;
    float panel_appear_speed = 0.5f;           // of its full size, a second
    float loading_arrow_rotation_speed = 100;  // degrees a second

    /// The only one; made in the active scene if there is none.
    static SubscriptionLoadingController& GetController();

    /// `on_scene_close` runs once all the club's scenes have closed again. `on_pop_up_close` runs if none opens, and
    /// where it is left empty the other serves for both.
    void TryToOpenSubscriptionScene(bool check_if_enabled, Action on_scene_close, Action on_pop_up_close,
                                    SubscriptionButtonPlacement placement, const std::string& sub_placement = {});

    /// The sign-in screen follows if the gate is passed.
    void TryToOpenParentGateScene(Action on_scene_close = {}, Action on_pop_up_close = {});

    void HideAllPanels();

    LoadingPanelState State() const { return m_state; }

private:
    struct Request {
        std::string scene;
        bool checkIfEnabled = false;
        Action onSceneClosed;
        Action onPopUpClosed;
    };

    void OnCreate() override;
    void OnFrame() override;

    bool IsShowing() const;
    void TryOpenScene(Request request);
    void Retry();
    void Enter(LoadingPanelState state);
    void Wait();
    void Animate();
    void LoadSceneIfAllowed() const;
    engine::Routine NoticeClosing();

    static inline engine::Ref<SubscriptionLoadingController> s_instance;

    Request m_request;
    LoadingPanelState m_state = LoadingPanelState::disabled;
    float m_backgroundScale = 0;
    float m_timer = 0;  // seconds for which the loading view stays in any case
};

}  // namespace ombrelo
