/// Reveals something, once, when the house has grown up to it.
#pragma once

#include "game/shell/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactHandlers.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

/// On the trigger's object. The mask grows from nothing to the scale that it was given.
class GrowthActivator : public Component, public TriggerEnterHandler {
public:
    Ref<CircleCollider> growthActivationCollider;
    Ref<SpriteMask> mask;

    void OnTriggerEnter(Collider&) override { m_state = State::STATE_SCALING; }

private:
    enum class State { STATE_BABY, STATE_SCALING, STATE_GROWN };

    void OnCreate() override;
    void OnFrame() override;

    Vec3 m_initialMaskScale;
    State m_state = State::STATE_BABY;
};

}  // namespace game
