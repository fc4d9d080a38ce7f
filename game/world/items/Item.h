/// The base of all that the player can move inside the house: it is pressed, held for a second, carried and put down.
#pragma once

#include "game/world/items/RendererProperties.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Pointer.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"

namespace game {

enum class ItemState {
    STATE_DISABLED,
    STATE_INITIALIZING,  // just out of a panel, under the finger
    STATE_STATIC,
    STATE_TOUCH_STARTED,  // pressed, while the ring fills
    STATE_TOUCHED,        // picked up
    STATE_INTERACTING,
    STATE_COOLDOWN,
};

/// There is one ring and one bin, so one item at a time is in the player's hand, and it answers only to its own finger.
class Item : public Component, public PressHandler {
public:
    static constexpr float HOLD_SECONDS = 1;

    /// The share of the view, at each side, in which a carried item pans the camera.
    static constexpr float EDGE_ZONE = 0.1f;

    static inline Event<Item&> OnItemTouched;
    static inline Event<Item&> OnItemReleased;

    /// How deep the finger is in the edge zones, as a share of the view; negative at the left and at the bottom.
    static inline Event<Vec2> OnItemAtEdge;

    // Each has a default.
    AudioClip putAudioClip;
    AudioClip spawnAudioClip;
    AudioClip sparkleAudioClip;

    /// The item that is being pressed or carried, or null.
    static Item* InHand() { return s_inHand; }

    /// The point in the plane of the house that lies under a point of the screen.
    static Vec3 HousePointUnder(Vec2 screenPosition);

    /// How deep a point of the screen lies in the edge zones; zero outside them.
    static Vec2 EdgeOvershoot(Vec2 screenPosition);

    /// For whoever makes an item. With a pointer it follows that finger until it lifts; with none it is at rest.
    virtual void Initialize(Pointer eventData, bool debug);

    /// Ends the gesture before the finger lifts: a press is cancelled, and what is carried goes back into the house.
    void LetGo();

    virtual void ResetToStatic();

    /// The gesture that holds it; null unless it is in hand.
    const Pointer& Finger() const { return m_pointerEventData; }

    ItemState State() const { return m_state; }
    bool IsCarried() const { return m_state == ItemState::STATE_TOUCHED || m_state == ItemState::STATE_INITIALIZING; }

    /// In use by an animal, and deaf to presses.
    bool Occupied() const { return m_isOccupied; }
    void SetOccupied(bool occupied) { m_isOccupied = occupied; }

    /// An animal is on its way here.
    bool IsTargeted() const { return m_isTargeted; }
    void SetTargeted(bool targeted) { m_isTargeted = targeted; }

    /// Zero until the item has been initialised.
    Vec3 Position() const { return m_transform ? m_transform->Position() : Vec3(); }
    void SetPosition(Vec3 position) { GetObject().SetPosition(position); }

    void ColliderSetActive(bool active);
    void RenderObjectOnTopOfUI() { m_rendererProperties.SetAsPickedUp(); }
    void ResetLayerToOriginal() { m_rendererProperties.RevertToOriginal(); }

    void PlaySpawnSound() { m_as->Play(spawnAudioClip); }
    void PlayPutSound() { m_as->Play(putAudioClip); }
    void PlaySparkleSound() { m_as->Play(sparkleAudioClip); }
    void PlayPutParticles();

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { LetGo(); }

    /// The hold is over and the item is about to be carried.
    virtual void LeaveHouse() = 0;

    /// The carried item has been dropped, and not into the bin.
    virtual void JoinHouse() = 0;

    virtual void InitParticleSystem();
    virtual void SetTransformToPointerPosition(Vec2 screenPosition);
    void InitCollider();
    void InitRendererProperties();

    ItemState m_state = ItemState::STATE_DISABLED;
    Ref<Object> m_transform;  // set when it is initialised; without it, presses are ignored
    Ref<AudioSource> m_as;
    Ref<ParticleSystem> m_ps;

private:
    void TakeInHand(Pointer pointer, ItemState state);
    void DropPointer();
    void Hold();
    void PickUp();

    static inline Ref<Item> s_inHand;

    Pointer m_pointerEventData;
    Vec3 m_offset;  // from the item to where the finger grips it
    Ref<Collider> m_collider;
    RendererProperties m_rendererProperties;
    float m_touchTimer = 0;
    bool m_isTargeted = false;
    bool m_isOccupied = false;

    /// The panel lies in the edge zones, and a new item pans nothing until it has once been out of them.
    bool m_isLeavingPanel = false;
};

}  // namespace game
