/// The radial shade over a button that has just given out its item.
#pragma once

#include "game/shell/Engine.h"
#include "platform/ui/Image.h"

namespace game {

class UICooldownImage : public Component {
public:
    enum class CoolDownState { STATE_DISABLED, STATE_ENABLED, STATE_COOLING, STATE_COOLED };

    static constexpr float COOLDOWN_DURATION = 1;  // seconds

    void Initialize();

    /// Only once it is initialized, and not while it cools.
    void InitiateCooldown();
    void SetCooled();

    /// For the one frame after a cool-down.
    bool IsCool() const { return m_state == CoolDownState::STATE_COOLED; }

private:
    void OnCreate() override;
    void OnFrame() override;

    void SetFill(float amount);

    CoolDownState m_state = CoolDownState::STATE_DISABLED;
    float m_cooldownTimer = 0;
};

}  // namespace game
