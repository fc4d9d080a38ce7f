/// Furniture that animals play with: it idles, plays for a while, gives its reward and rests.
#pragma once

#include "game/world/items/TreeObject.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

/// Its skeleton's animations tell their use by their names: "obj_idle" is the loop at rest, and in "obj_int_sofa" the
/// last part names the interaction.
class InteractiveTreeObject : public TreeObject {
public:
    static constexpr float COOLDOWN_SECONDS = 5;

    AudioClip interactionAudioClip;
    int objectInteractionLoopCount = 1;

    /// Does nothing to a piece that has no animation for it or stands on no plank.
    void StartInteraction();
    virtual void StopInteraction();

    /// Puts the content of a gift on the plank that was reserved for it, and saves the house.
    void EstablishRelationship(Platform& target);

    void Activate() { ResetToStatic(); }

    bool IsAvailable() const { return !Occupied() && !IsCoolingDown(); }
    bool IsCoolingDown() const { return m_state == ItemState::STATE_COOLDOWN; }

    /// Whole names; empty where the skeleton has none.
    const std::string& MainInteractiveAnimation() const { return m_mainAnimation; }
    const std::string& IdleAnimation() const { return m_idleAnimation; }

    /// Such as "sofa".
    const std::string& InteractionAnimationName() const { return m_mainInteractiveAnimationName; }

    /// An animal that plays here is drawn in this layer, one order higher: between the back and the front.
    SortingLayer OriginalLayer() const { return m_originalLayer; }
    int OriginalOrderInLayer() const { return m_originalOrderInLayer; }

protected:
    void OnCreate() override;

    /// Of the skeleton's "obj" animations, the last one whose second part contains `word`, in either case.
    std::string FindAnimation(std::string_view word) const;
    void Loop(const std::string& animation);

    /// Lets a source be heard only near the piece.
    static void MakeLocal(AudioSource& source);

    /// The loop to return to after an interaction.
    virtual const std::string& RestingAnimation() const { return m_idleAnimation; }

private:
    void OnFrame() override;
    void OnDestroy() override;
    void Separate(bool separated);

    Ref<SkeletonAnimation> m_skeletonAnimation;
    std::string m_mainAnimation;
    std::string m_idleAnimation;
    std::string m_mainInteractiveAnimationName;
    SortingLayer m_originalLayer = DEFAULT_LAYER;
    int m_originalOrderInLayer = 0;

    // Seconds.
    float m_objectInteractionDuration = 0;
    float m_objectInteractionTimer = 0;
    float m_cooldownTimer = 0;
};

// The kinds that need nothing of their own.
class AnimatedTreeObject final : public InteractiveTreeObject {};
class Sofa final : public InteractiveTreeObject {};
class StaticTreeObject final : public InteractiveTreeObject {};

}  // namespace game
