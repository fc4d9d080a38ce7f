/// An object as an animator sees it: how it was built, and how a clip has it look.
#pragma once

#include <optional>

#include "platform/animation/data/StateMachine.h"
#include "platform/scene/Object.h"

namespace engine {

class AnimatedObject {
public:
    struct Look {
        Offset offset;
        float alpha = 1;
        std::optional<bool> active;  // as it was built, unless set
    };

    /// With null it shows nothing.
    explicit AnimatedObject(Object* object);

    Look Built() const { return {.alpha = m_builtAlpha}; }

    /// Sets only what differs from the last look, so that code may take over what no clip is changing.
    void Show(const Look& look);

    /// Has the next `Show` set all that the track keys, whatever code has done with it.
    void Reclaim(const StateMachine::Track& track);

private:
    /// A `Fadable`, and what it gets of the look's alpha.
    struct Faded {
        Ref<Component> component;
        float share;
    };

    void FindFadables(const Object& object);
    void Move(Vec2 px);

    Ref<Object> m_object;
    std::vector<Faded> m_faded;

    Vec2 m_builtPosition{};
    float m_builtRotation = 0;
    Vec3 m_builtScale{1};
    float m_builtAlpha = 1;
    bool m_builtActive = true;

    std::optional<Vec2> m_shownMove = Vec2(0);
    std::optional<float> m_shownRotation = 0;
    std::optional<Vec2> m_shownScale = Vec2(1);
    std::optional<float> m_shownAlpha;
    std::optional<bool> m_shownActive;
};

}  // namespace engine
