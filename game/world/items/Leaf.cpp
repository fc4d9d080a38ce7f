/*
 * Grows a leaf in after a random delay and shrinks it away again. Spawn waits out the delay in
 * OnFrame, and growing and hiding then share one scaling state that differs only in m_targetScale.
 * Changes of state go through Enter, which also decides whether the leaf gets frames at all.
 */
#include "game/world/items/Leaf.h"

#include "game/world/items/ScaleApproach.h"
#include "platform/base/Random.h"

namespace game {

namespace {

// At 0.02 seconds a frame, 15 * 0.02 = 0.3 of the remaining gap is closed each time.
constexpr float GROWTH_SPEED = 15;

}  // namespace

void Leaf::OnCreate() {
    m_sr = GetObject().Require<SpriteRenderer>();
    m_sr->sortingOrder = m_orderInLayer = Random::Int(INT16_MIN, INT16_MAX);
    if (!leafSprites.empty()) DrawLook();
    m_spawnDelay = Random::Range(0, spawnDelayCeiling);
    GetObject().SetLocalScale(Vec3(0));
    Enter(State::STATE_ENABLED);
}

void Leaf::DrawLook() {
    m_sr->sprite = Random::Pick(leafSprites);
    if (randomlyFlipOnX) m_sr->flipX = Random::Int(0, 2) == 1;
    if (randomizeScale) m_originalScale = {Vec2(Random::Range(minScale, maxScale)), 1};
    if (randomizePosition) {
        Vec3 offset = Random::InsideUnitSphere() * maxDistanceInsideSphere;
        if (!randomize3D) offset.z = 0;
        GetObject().SetLocalPosition(GetObject().LocalPosition() + offset);
    }
}

void Leaf::Spawn() {
    m_sr->sortingOrder = m_orderInLayer;
    Enter(State::STATE_WAITING_TO_SPAWN);
}

void Leaf::Hide(bool animate) {
    m_targetScale = Vec3(0);
    // Set at once, because the disabled state gets no frames in which to shrink.
    if (!animate) GetObject().SetLocalScale(m_targetScale);
    Enter(animate ? State::STATE_SCALING : State::STATE_DISABLED);
}

void Leaf::OnFrame() {
    if (m_state == State::STATE_WAITING_TO_SPAWN) {
        m_delayTimer += Time::Delta();
        if (m_delayTimer <= m_spawnDelay) return;
        m_delayTimer = 0;
        m_targetScale = m_originalScale;
        Enter(State::STATE_SCALING);
    } else if (ApproachScale(GetObject(), m_targetScale, GROWTH_SPEED)) {
        // The target tells hiding from growing. A leaf whose original scale is zero therefore also
        // ends up disabled after Spawn.
        Enter(m_targetScale == Vec3(0) ? State::STATE_DISABLED : State::STATE_SPAWNED);
    }
}

void Leaf::Enter(State state) {
    m_state = state;

    // A large house has thousands, so one that is at rest takes no frames.
    SetEnabled(state == State::STATE_WAITING_TO_SPAWN || state == State::STATE_SCALING);
}

}  // namespace game
