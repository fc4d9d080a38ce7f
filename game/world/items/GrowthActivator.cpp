/*
 * Shrinks the mask to nothing at the start, and grows it back to its noted scale once something
 * enters the trigger.
 */
#include "game/world/items/GrowthActivator.h"

#include "game/world/items/ScaleApproach.h"

namespace game {

namespace {

constexpr float REVEAL_SPEED = 10;

}  // namespace

void GrowthActivator::OnCreate() {
    m_initialMaskScale = mask->GetObject().LocalScale();
    mask->GetObject().SetLocalScale(Vec3(0));
    growthActivationCollider->SetEnabled(true);
}

void GrowthActivator::OnFrame() {
    if (m_state != State::STATE_SCALING || !ApproachScale(mask->GetObject(), m_initialMaskScale, REVEAL_SPEED)) return;
    m_state = State::STATE_GROWN;
    // Otherwise a later entry would set the state back to scaling.
    growthActivationCollider->SetEnabled(false);
}

}  // namespace game
