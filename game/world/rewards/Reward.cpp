/*
 * Takes a pickup through its stages, one step in each late frame: it lies in the house, flies to
 * its target and is over. A tap or a fall below the world starts the flight, which ends in
 * Collect; running out of time ends in Discard instead.
 */
#include "game/world/rewards/Reward.h"

#include "game/shell/Config.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"

namespace game {

namespace {

constexpr float POP_FORCE = 10;
constexpr float SPAWN_HEIGHT = 0.5f;

/// The share of its life after which a pickup warns that it will go.
constexpr float WARNING_SHARE = 0.7f;

}  // namespace

Reward& Reward::SpawnAbove(const Template& pickup, Vec2 foot) {
    Object& object = pickup.Instantiate();
    object.SetPosition({foot.x, foot.y + SPAWN_HEIGHT, object.Position().z});
    return object.Require<Reward>();
}

void Reward::OnCreate() {
    m_rb = GetObject().Get<RigidBody>();
    m_col = GetObject().InChildren<Collider>();
    m_animator = GetObject().Get<Animator>();
    if (m_animator) m_animator->keepStateWhenDisabled = true;
    m_audioSource = SetUpSource(GetObject().Require<AudioSource>());
    // Lie turns it on once the body is falling, so the pickup rises without touching anything.
    ColliderSetActive(false);
}

void Reward::Initialize(bool strongerSpread) {
    PlayAppearSound();
    if (!m_rb) return;
    const float spread = strongerSpread ? 2 : 1;
    const float sideways = Random::Range(-spread, spread);
    // The stronger spread gives up to 2 sideways and 5 to 15 upwards; the normal one up to 1
    // sideways and exactly 10 upwards.
    m_rb->AddImpulse({sideways, strongerSpread ? POP_FORCE * Random::Range(0.5f, 1.5f) : POP_FORCE});
}

void Reward::PlayAppearSound() {
    if (m_shouldPlayAppearSound) m_audioSource->Play(appearSound);
}

void Reward::ColliderSetActive(bool active) {
    if (m_col) m_col->SetEnabled(active);
}

void Reward::OnPointerDown(const Pointer&) {
    Trigger("Collected");
    AnimateToWallet();
}

void Reward::OnContactStay(Collider&) {
    if (m_rb) m_rb->angularVelocity = 0;
}

void Reward::AnimateToWallet() {
    if (m_stage != Stage::InHouse) return;
    // Fly sets local values, so the start is taken in local space, and the target has to be in
    // that space too.
    m_flyStartPos = GetObject().LocalPosition();
    m_flyStartScale = GetObject().LocalScale();
    LeaveHouse(Stage::Flying);
}

void Reward::Discard() {
    // The stage changes first, so that neither Lie nor Fly touches the object while its last clip
    // plays.
    LeaveHouse(Stage::Over);
    GetObject().Destroy(m_animator ? m_animator->ClipLength() : 0);
}

void Reward::LeaveHouse(Stage stage) {
    m_stage = stage;
    ColliderSetActive(false);
    if (m_rb) m_rb->SetKinematic(true);
}

void Reward::OnLateFrame() {
    if (m_stage == Stage::Flying) Fly();
    // As this comes after Fly, a flight that Lie starts makes its first step in the next frame.
    if (m_stage == Stage::InHouse) Lie();
}

void Reward::Lie() {
    if (GetObject().Position().y < Config::WorldRect().min.y) return AnimateToWallet();
    if (m_rb && m_rb->velocity.y < 0) ColliderSetActive(true);
    if (!expires) return;

    m_collectTimer += Time::Delta();
    // With 17.5 seconds the warning comes after 12.25. The exchange is reached only past that
    // time, and lets the trigger through once.
    if (m_collectTimer > WARNING_SHARE * collectDuration && !std::exchange(m_isExpiring, true)) Trigger("Expiring");
    if (m_collectTimer <= collectDuration) return;
    Trigger("Expired");
    Discard();
}

void Reward::Fly() {
    m_flyTimer += Time::Delta();
    const float t = Clamp01(m_flyTimer / flightDuration);
    GetObject().SetLocalPosition(Lerp(m_flyStartPos, m_flyTargetPos, t));
    GetObject().SetLocalScale(m_flyStartScale * (1 - t));
    if (t < 1) return;
    // Set before Collect, so that an override which keeps the object alive is not called again.
    m_stage = Stage::Over;
    Collect();
}

void Reward::Trigger(std::string_view trigger) {
    if (m_animator) m_animator->SetTrigger(trigger);
}

}  // namespace game
