/*
 * Runs the gesture that moves an item: a press starts a timer, a full hold picks the item up, each
 * frame puts it under the finger, and the release sends it to the bin or back into the house. An
 * item made with a pointer skips the hold and is carried from Initialize on. TakeInHand and
 * DropPointer keep the shared s_inHand and the item's own pointer in step, and m_state decides
 * what a frame or a release means. Subclasses define leaving and joining the house.
 */
#include "game/world/items/Item.h"

#include <utility>

#include "game/screens/camera/CameraController.h"
#include "game/screens/panels/UISelector.h"
#include "game/screens/panels/UITrashBin.h"
#include "game/shell/Sound.h"
#include "platform/base/Screen.h"
#include "platform/base/Time.h"
#include "platform/scene/Template.h"

namespace game {

using enum ItemState;

Vec3 Item::HousePointUnder(Vec2 screenPosition) {
    const Camera* camera = Camera::Main();
    // The house lies in the plane z = 0, so the ray is followed to there. Without a main camera
    // the result is the origin.
    return camera ? Vec3(Vec2(camera->ScreenToRay(screenPosition).AtZ(0)), 0) : Vec3();
}

Vec2 Item::EdgeOvershoot(Vec2 screenPosition) {
    const Vec2 viewport = screenPosition / Screen::Size();
    // With a zone of 0.1, a finger at 0.95 of the width is clamped to 0.9 and gives 0.05, one at
    // 0.04 gives -0.06, and one at 0.5 gives 0.
    return viewport - glm::clamp(viewport, EDGE_ZONE, 1 - EDGE_ZONE);
}

void Item::OnCreate() {
    InitParticleSystem();
    m_as = AddSource(GetObject());
    DefaultClip(putAudioClip, "Sounds/Items/MosslingBoughstead_GeneralObjectPlacing");
    DefaultClip(spawnAudioClip, "Sounds/FX/click");
    DefaultClip(sparkleAudioClip, "Sounds/Rewards/Prize_gold_sparkle");
}

void Item::InitParticleSystem() {
    if (const Template particles = "Particles/PutParticles") {
        m_ps = particles.Instantiate<ParticleSystem>({.parent = &GetObject()});
    }
}

void Item::InitCollider() {
    m_collider = GetObject().Get<Collider>();
    ColliderSetActive(false);
}

void Item::InitRendererProperties() {
    m_rendererProperties = RendererProperties(GetObject().AllInChildren<Renderer>());
}

void Item::Initialize(Pointer eventData, bool debug) {
    m_transform = GetObject();
    InitCollider();
    InitRendererProperties();
    if (eventData) {
        // Must happen before TakeInHand overwrites s_inHand, or the former item would go on
        // following its own finger.
        if (s_inHand) s_inHand->LetGo();
        RenderObjectOnTopOfUI();
        TakeInHand(std::move(eventData), STATE_INITIALIZING);
        SetTransformToPointerPosition(m_pointerEventData->position);
        if (!debug) OnItemTouched.Raise(*this);
    } else {
        ResetToStatic();
    }
    PlaySpawnSound();
}

void Item::ColliderSetActive(bool active) {
    if (m_collider) m_collider->SetEnabled(active);
}

void Item::PlayPutParticles() {
    if (m_ps) m_ps->Play();
}

void Item::SetTransformToPointerPosition(Vec2 screenPosition) {
    SetPosition(HousePointUnder(screenPosition) - m_offset);

    // The bin stands in a corner, where the house would otherwise slide away while the child takes aim.
    if (UITrashBin::instance && UITrashBin::instance->IsAimedAt()) return;
    const Vec2 overshoot = EdgeOvershoot(screenPosition);
    if (overshoot == Vec2()) m_isLeavingPanel = false;
    if (overshoot != Vec2() && !m_isLeavingPanel) OnItemAtEdge.Raise(overshoot);
}

void Item::ResetToStatic() {
    m_state = STATE_STATIC;
    ResetLayerToOriginal();
    ColliderSetActive(true);
    DropPointer();
}

void Item::TakeInHand(Pointer pointer, ItemState state) {
    s_inHand = this;
    m_pointerEventData = std::move(pointer);
    m_state = state;
    m_isLeavingPanel = state == STATE_INITIALIZING;
}

void Item::DropPointer() {
    // Items at rest are reset too, and they must not take the hand away from another item.
    if (s_inHand == this) s_inHand = nullptr;
    m_pointerEventData = nullptr;
    m_offset = {};
    m_touchTimer = 0;
}

void Item::OnPointerDown(const Pointer& pointer) {
    if (!m_transform || m_isOccupied || s_inHand) return;
    OnItemTouched.Raise(*this);
    TakeInHand(pointer, STATE_TOUCH_STARTED);
    if (UISelector::Instance) UISelector::Instance->SetTouch(pointer->position);
    // Keeps the grip: pressed at x = 5 with the item at 3, the offset is 2, so a finger at 6 puts
    // the item at 4. The item's depth is kept in the same way.
    m_offset = HousePointUnder(pointer->position) - Position();
    if (const Vec2 overshoot = EdgeOvershoot(pointer->position); overshoot != Vec2()) OnItemAtEdge.Raise(overshoot);
}

void Item::OnFrame() {
    if (!m_pointerEventData) return;
    if (m_state == STATE_TOUCH_STARTED) return Hold();
    SetTransformToPointerPosition(m_pointerEventData->position);

    // What came out of a panel hears of no release: that goes to the panel's button.
    if (!m_pointerEventData->isDown) LetGo();
}

void Item::Hold() {
    UISelector* selector = UISelector::Instance;
    // The press is given up if the item has become occupied meanwhile or the finger has left the
    // selector's bounds. Without a selector the finger may wander.
    if (m_isOccupied || (selector && !selector->IsTouchWithinBounds(m_pointerEventData->position))) {
        LetGo();
        if (CameraController::Instance) CameraController::Instance->SetNewBeginPosition();
    } else if (m_touchTimer > HOLD_SECONDS) {
        PickUp();
    } else {
        // After 0.25 of the 1 second the selector is given 0.25. This frame's time is added
        // afterwards and counts from the next frame.
        if (selector) selector->UpdateSelector(m_touchTimer / HOLD_SECONDS);
        m_touchTimer += Time::Delta();
    }
}

void Item::PickUp() {
    LeaveHouse();
    m_state = STATE_TOUCHED;
    m_touchTimer = 0;
    // It stays off while the item is carried, until ResetToStatic turns it on again.
    ColliderSetActive(false);

    // Afresh, because furniture may have come or gone since a plank was last in hand.
    InitRendererProperties();
    RenderObjectOnTopOfUI();

    if (UITrashBin::instance) UITrashBin::instance->ActivateTrashBin();
    if (UISelector* selector = UISelector::Instance) {
        selector->Select();
        selector->Reset();
    }
}

void Item::OnPointerUp(const Pointer& pointer) {
    if (pointer != m_pointerEventData) return;
    if (m_state == STATE_TOUCHED && UITrashBin::instance && UITrashBin::instance->IsMouseHoveredOver()) {
        // Clears the pointer first, so that a later LetGo, such as the one in OnDisable, returns
        // at once and does not put the binned item back into the house.
        DropPointer();
        OnItemReleased.Raise(*this);
        GetObject().Destroy();
    } else {
        LetGo();
    }
}

void Item::LetGo() {
    if (!m_pointerEventData) return;
    if (m_state == STATE_TOUCH_STARTED && UISelector::Instance) UISelector::Instance->Discard();
    if (m_state == STATE_TOUCHED && UITrashBin::instance) UITrashBin::instance->DeactivateTrashBin();
    // Asked before ResetToStatic changes the state, so JoinHouse still sees the item as carried. A
    // mere press skips this, since the item has not left the house.
    if (IsCarried()) {
        JoinHouse();
        PlayPutParticles();
    }
    ResetToStatic();

    // Or coming to rest later would pull down furniture that has since moved to another plank, or is being played with.
    m_rendererProperties = {};
    OnItemReleased.Raise(*this);
}

}  // namespace game
