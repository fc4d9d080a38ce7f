/// A gift that lands on a free plank and, once tapped, leaves a piece of furniture there.
#pragma once

#include "game/world/house/Platform.h"
#include "game/world/items/InteractiveTreeObject.h"
#include "game/world/rewards/Reward.h"
#include "platform/render/SpriteRenderer.h"
#include "sdk/ads/AdLocation.h"

namespace game {

/// Marks the child of a gift that the camera glides to.
class GiftBody final : public Component {};

/// It neither expires nor flies. Its animator has the bool "Locked" and the trigger "Click".
class GiftBox : public Reward {
public:
    /// One of the three parts of the box, and its sprite in each look.
    struct Part {
        Ref<SpriteRenderer> renderer;
        std::vector<SpriteId> sprites;
    };

    /// A gift box or a chest has placed its furniture.
    static inline Event<> OnGiftOpened;

    /// It opens only after a rewarded ad. To be set before `Initialize`.
    bool AdLocked = true;

    Ref<Object> treeObjectParent;
    Part hull;
    Part top;
    Part ribbon;
    AudioClip jumpingSound;
    AudioClip landingSound;
    AudioClip openingSound;

    /// For a box that has just been made as a child of the plank, which it reserves.
    virtual void Initialize(Platform& targetPlatform, const Template& giftBoxTreeObject);

    void OnPointerDown(const Pointer& pointer) override;
    void OnAdFinished(bool success);

    // For the events of its clips
    void PlayJumpingClip();
    void PlayLandingClip() { PlayEverywhere(landingSound); }
    void PlayOpeningClip() { PlayEverywhere(openingSound); }
    void OnFinishedAppearing();
    void RevertToGiftLayer() { m_rendererProperties.RevertToOriginal(); }
    void RenderInRewardsLayer() { m_rendererProperties.SetAsLanding(); }
    virtual void OnFinishedOpening();

protected:
    void OnCreate() override;

    /// What every kind of box does as it arrives. It is named after its kind, what it holds and its plank.
    void Arrive(Platform& platform, const std::string& namePrefix, const ombrelo::AdLocationKeyword& adLocation);

    virtual std::string_view Kind() const { return "GiftBox"; }

private:
    void OnLateFrame() override {}
    void OnDestroy() override;

    void PlayEverywhere(const AudioClip& clip);

    ombrelo::AdLocationKeyword m_rewardTypeAsAdLocationKeyword;
    RendererProperties m_rendererProperties;
    Ref<InteractiveTreeObject> m_spawnedObject;
    Ref<Platform> m_targetPlatform;  // while the box holds its reservation
    // The audio source's own settings, which the jump changes and the landing and opening give back.
    float m_blend = 0;
    Rolloff m_currRolloffMode = Rolloff::Logarithmic;
    float m_maxSndDistance = 0;
    float m_minSndDistance = 0;
    float m_dopplerLvl = 0;
};

}  // namespace game
