/// The bin that grows onto the screen while something is carried, and takes what is dropped on it.
#pragma once

#include "game/shell/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Pointer.h"
#include "platform/render/ParticleSystem.h"

namespace game {

/// The graphics of its object and below are its picture and the area that a finger must reach. Its object's audio
/// source, if it has one, holds its sound.
class UITrashBin : public Component, public HoverHandler {
public:
    static inline Ref<UITrashBin> instance;

    // Both are optional.
    Ref<ParticleSystem> movedToTrashParticleSystem;
    Ref<Object> lid;  // lifts while the finger is over the bin

    void ActivateTrashBin();
    void DeactivateTrashBin();

    /// Whether the finger that carries the item is over it.
    bool IsAimedAt() const;

    /// The same for an item that is being dropped: if so, the bin takes it with a sound and goes away.
    bool IsMouseHoveredOver();

    void OnPointerEnter(const Pointer& pointer) override { m_hovering.push_back(pointer); }
    void OnPointerExit(const Pointer& pointer) override { std::erase(m_hovering, pointer); }

private:
    enum class TrashBinState { STATE_INACTIVE, STATE_ACTIVE, STATE_ACTIVATING, STATE_DEACTIVATING };

    void OnCreate() override;
    void OnFrame() override;
    void Show(bool shown);
    void MoveLid();

    Ref<AudioSource> m_as;
    TrashBinState m_state = TrashBinState::STATE_INACTIVE;
    std::vector<Pointer> m_hovering;
    Vec3 m_lidPosition;
    float m_lidOpening = 0;
};

}  // namespace game
