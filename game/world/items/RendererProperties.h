/// Remembers where some renderers stand in the drawing order, so that they can be lifted out of it and put back.
#pragma once

#include "game/shell/Engine.h"
#include "platform/render/Renderer.h"

namespace game {

class RendererProperties {
public:
    RendererProperties() = default;
    explicit RendererProperties(const Refs<Renderer>& renderers);

    /// Above the interface.
    void SetAsPickedUp();

    /// Among the rewards, each with its own order.
    void SetAsLanding();

    void RevertToOriginal();

private:
    struct Original {
        Ref<Renderer> renderer;
        SortingLayer layer;
        int orderInLayer;
    };

    std::vector<Original> m_renderers;
};

}  // namespace game
