/// An animal of the house. It greets, idles, walks to a piece of furniture and plays with it, and can be picked up and
/// thrown at any moment.
#pragma once

#include <array>

#include "game/screens/animals/CharacterNavigator.h"
#include "platform/animation/BoneFollower.h"
#include "platform/physics/ContactHandlers.h"

namespace game {

enum class CharacterState {
    STATE_GREETING,
    STATE_IDLE,
    STATE_PICKED_UP,
    STATE_RELEASED,  // the next step throws it
    STATE_FALLING,
    STATE_HIT_PLATFORM,       // the next step lands it
    STATE_START_INTERACTION,  // the next step begins the jump
    STATE_SNAPPING_TO_OBJECT,
    STATE_INTERACTING,
    STATE_FINISH_INTERACTION,
    STATE_WANDERING,  // never entered
    STATE_SEEKING_OBJECT,
    STATE_THINKING,  // never entered
};

/// Its object bears the animal's name, has its origin at the feet, and carries a skeleton, a `CharacterAnimations`, a
/// body and a collider. It stays hidden until it has been initialised and the house stands.
class Character : public Component, public PressHandler, public ContactStayHandler {
public:
    static inline Event<> OnCharacterPickedUp;
    static inline Event<> OnCharacterReleased;

    /// How deep the finger that holds it is in the edge zones; negative at the left and at the bottom.
    static inline Event<Vec2> OnCharacterAtEdge;

    /// An animal that has a saved position does not wave.
    bool isIdleWhenLoaded = false;

    // Each has a default.
    AudioClip squeakClip;
    AudioClip pickupClip;

    /// Releases the animal into the house.
    void Initialize();
    bool IsInitialized() const { return m_initialized && m_treeInitialized && GetObject().IsActive(); }

    CharacterState State() const { return m_charState; }
    void SetLayer(SortingLayer layer, int order);

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnContactStay(Collider& other) override;

private:
    // Coming into the house and staying in it: Character.cpp
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { GetObject().SetLocalScale(m_originalScale); }
    void OnPhysicsStep() override;
    void InitSoundSource();
    void Tree_OnFinishedInitializing();
    void ShowIfReady();
    void LoadPosition();
    void SavePosition() const;
    Vec3 HomePosition() const;
    void ReturnIfBelowWorld();

    // Standing and falling: Character.cpp
    void SetStateToGreeting();
    void SetStateToIdle(bool restartAnimation);
    void SetStateToFalling();
    void BeWaving();
    void BeIdle();
    bool HasLostFooting() const;
    float RoomAt(Vec2 place) const;
    bool MakeRoom();
    void HitPlatform();

    // Walking and playing: CharacterPlay.cpp
    bool CanPlayWith(const InteractiveTreeObject* object) const;
    bool FindInteractiveObject();
    void StartWalk(PlatformPath path, Platform& from);
    void Seek();
    void GiveUpWalk();
    void Tree_OnPlatformRemoved(Platform& removed);
    void FindAnotherWay();
    void Claim(InteractiveTreeObject& object);
    void StartInteraction();
    void SnapToObjectPosition();
    void Interact();
    void FinishInteraction();
    void LetGoOfEverything();
    void FollowBone(bool follow);

    // In the player's hand: CharacterCarrying.cpp
    void OnFrame() override;
    void Move(Vec2 screenPosition);
    void SampleSwipeDirection();
    void Release();
    Routine PulseShortOnce();

    CharacterState m_charState = CharacterState::STATE_GREETING;
    bool m_initialized = false;
    bool m_treeInitialized = false;
    bool m_isPlaced = false;  // by its saved position, or by its first appearance

    Ref<CharacterAnimations> m_characterAnimations;
    Ref<RigidBody> m_rigidBody;
    Ref<Collider> m_collider;
    Ref<Renderer> m_renderer;
    Ref<BoneFollower> m_boneFollower;  // optional; keeps the place to press on the animal while it plays
    Ref<AudioSource> m_as;

    Ref<Platform> m_currentPlatform;  // the one it touched last, which a walk does not change
    Ref<InteractiveTreeObject> m_currentObject;
    std::optional<CharacterNavigator> m_characterNavigator;

    // As the scene built it.
    Vec3 m_initialPosition;
    Vec3 m_originalScale{1};
    Vec3 m_boneFollowerRest;
    SortingLayer m_originalLayer = DEFAULT_LAYER;
    int m_originalOrderInLayer = 0;

    // Seconds.
    float m_currIdleThresh = 0;
    float m_idleTimer = 0;
    float m_wavingTimer = 0;
    float m_fallTimer = 0;

    // The jump onto a piece.
    Vec2 m_currentSourcePos;
    float m_snapTimer = 0;  // the share of it that is done

    Pointer m_evData;
    Vec2 m_offset;                                        // from its feet to where the finger grips it
    std::array<Vec2, 4> m_dragDirectionSamplingVector{};  // pixels, the oldest first
    RoutineHandle m_pulse;
};

}  // namespace game
