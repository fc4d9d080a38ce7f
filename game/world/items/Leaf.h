/// Foliage that grows in when its platform joins the house.
#pragma once

#include "game/shell/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

class Leaf : public Component {
public:
    /// With none it keeps its sprite, and nothing below is drawn by chance but its delay.
    std::vector<SpriteId> leafSprites;
    bool randomlyFlipOnX = false;

    bool randomizePosition = false;
    float maxDistanceInsideSphere = 1.5f;
    bool randomize3D = false;

    /// Without this it has no size to grow to.
    bool randomizeScale = false;
    float minScale = 1;
    float maxScale = 1;

    float spawnDelayCeiling = 0.1f;  // seconds

    void Spawn();
    void Hide(bool animate);

private:
    enum class State { STATE_ENABLED, STATE_WAITING_TO_SPAWN, STATE_SCALING, STATE_SPAWNED, STATE_DISABLED };

    void OnCreate() override;
    void OnFrame() override;
    void DrawLook();
    void Enter(State state);

    Ref<SpriteRenderer> m_sr;
    State m_state = State::STATE_ENABLED;
    float m_spawnDelay = 0;
    float m_delayTimer = 0;
    Vec3 m_originalScale{0};
    Vec3 m_targetScale{0};
    int m_orderInLayer = 0;
};

}  // namespace game
