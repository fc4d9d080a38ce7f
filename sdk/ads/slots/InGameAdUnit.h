/// A place in a scene that a connector may draw an ad into.
#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Object.h"

namespace ombrelo {

class AdService;

/// Known to the facade while it runs; asks for an ad whenever it begins to.
class InGameAdUnit : public engine::Component {
public:
    enum class RenderType { UI, Mesh, Sprite };
    enum class Ratio { Box, Portrait, Landscape, WideLandscape };
    enum class State { Disabled, Enabled, ShowingAd };

    engine::Ref<engine::Object> Placeholder;
    RenderType AdRenderType = RenderType::UI;
    Ratio AdRatio = Ratio::Box;
    bool InteractableUnit = true;
    bool deactivatePlaceholderRendererOnAwake = true;

    engine::Event<InGameAdUnit&> InteractEvent;
    engine::Event<InGameAdUnit&, bool> HandleClickStateChangedEvent;

    /// Whether its click forwarder listens.
    bool HandleClick() const { return m_handleClick; }
    void SetHandleClick(bool handleClick);

    State CurrentState() const { return m_state; }
    AdService* ActiveService() const;

    bool Show();
    void Reset();

    /// For the connector that draws into it.
    void SetShowing(AdService& service);

    /// Passes a click on to that connector.
    void Interact();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool m_handleClick = true;
    State m_state = State::Disabled;
    engine::Ref<AdService> m_activeService;
};

}  // namespace ombrelo
