/*
 * Runs a one-second shade over a button: `InitiateCooldown` fills it, `OnFrame` drains it, and the
 * end shows as `STATE_COOLED` until the next `OnFrame`. No cool-down starts before `Initialize`.
 */
#include "game/screens/panels/items/UICooldownImage.h"

#include "platform/base/Time.h"

namespace game {

using enum UICooldownImage::CoolDownState;

void UICooldownImage::OnCreate() {
    SetFill(0);
}

void UICooldownImage::Initialize() {
    m_state = STATE_ENABLED;
    SetFill(0);
}

void UICooldownImage::InitiateCooldown() {
    if (m_state != STATE_ENABLED) return;
    m_state = STATE_COOLING;
    m_cooldownTimer = 0;
    SetFill(1);
}

void UICooldownImage::SetCooled() {
    m_state = STATE_COOLED;
    SetFill(0);
}

void UICooldownImage::OnFrame() {
    // Whoever waits for `IsCool` has to ask every frame, or it misses this state.
    if (m_state == STATE_COOLED) m_state = STATE_ENABLED;
    if (m_state != STATE_COOLING) return;
    if (m_cooldownTimer > COOLDOWN_DURATION) return SetCooled();
    m_cooldownTimer += Time::Delta();
    SetFill(1 - m_cooldownTimer / COOLDOWN_DURATION);
}

void UICooldownImage::SetFill(float amount) {
    GetObject().Require<Image>().fillAmount = Clamp01(amount);
}

}  // namespace game
