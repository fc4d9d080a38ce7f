/*
 * Takes a gift from its arrival on a plank to its opening. Arrive names the box and reserves the
 * plank, and the events of the clips then drive its sounds, layers and OnFinishedAppearing, which
 * lets it be tapped. A tap leads, directly or through a rewarded ad, to OnAdFinished, whose
 * trigger plays the opening. OnFinishedOpening then hands the furniture to the plank and destroys
 * the box.
 */
#include "game/screens/economy/gifts/GiftBox.h"

#include "game/shell/Config.h"
#include "game/world/locks/RewardedAd.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace game {

using ombrelo::AdServices;

namespace {

// A box that waits for long jumps again and again, and should be heard only nearby.
constexpr float JUMP_SPATIAL_BLEND = 0.9f;
constexpr float JUMP_HEARING_DISTANCE = 10;

}  // namespace

void GiftBox::OnCreate() {
    Reward::OnCreate();
    m_blend = m_audioSource->spatialBlend;
    m_currRolloffMode = m_audioSource->rolloff;
    m_maxSndDistance = m_audioSource->maxDistance;
    m_minSndDistance = m_audioSource->minDistance;
    m_dopplerLvl = m_audioSource->dopplerLevel;

    // One draw serves all three parts, so that hull, top and ribbon match. A part with too few
    // sprites for that look keeps the one it has.
    const auto look = std::size_t(Random::Int(0, int(hull.sprites.size())));
    for (const Part* part : {&hull, &top, &ribbon}) {
        if (look < part->sprites.size()) part->renderer->sprite = part->sprites[look];
    }
}

void GiftBox::Initialize(Platform& targetPlatform, const Template& giftBoxTreeObject) {
    if (giftBoxTreeObject) {
        m_spawnedObject = giftBoxTreeObject.Instantiate<InteractiveTreeObject>({.parent = treeObjectParent});
    }
    Arrive(targetPlatform, fmt::format("{}_{}", Kind(), giftBoxTreeObject.Name()),
           ombrelo::AdLocation::KEYWORD_TIMED_GIFT);
    PlayAppearSound();
}

void GiftBox::Arrive(Platform& platform, const std::string& namePrefix, const ombrelo::AdLocationKeyword& adLocation) {
    GetObject().SetName(namePrefix + '_' + platform.Name());
    m_animator->SetBool("Locked", AdLocked);
    m_targetPlatform = platform;
    platform.Reserve();
    m_rewardTypeAsAdLocationKeyword = adLocation;
    m_rendererProperties = RendererProperties(GetObject().AllInChildren<Renderer>());
    RenderInRewardsLayer();
}

void GiftBox::PlayJumpingClip() {
    MakePositional(*m_audioSource, JUMP_SPATIAL_BLEND, JUMP_HEARING_DISTANCE);
    m_audioSource->Play(jumpingSound);
}

void GiftBox::PlayEverywhere(const AudioClip& clip) {
    AudioSource& source = *m_audioSource;
    source.spatialBlend = m_blend;
    source.rolloff = m_currRolloffMode;
    source.maxDistance = m_maxSndDistance;
    source.minDistance = m_minSndDistance;
    source.dopplerLevel = m_dopplerLvl;
    source.Play(clip);
}

void GiftBox::OnFinishedAppearing() {
    RevertToGiftLayer();
    ColliderSetActive(true);
}

void GiftBox::OnPointerDown(const Pointer&) {
    // Off at once, so that a second tap cannot ask for another ad while the first is running.
    // OnAdFinished turns it back on after a failure.
    ColliderSetActive(false);
    if (!AdLocked || Config::DEBUG || !AdServices::RewardedAdsEnabled()) return OnAdFinished(true);
    const bool adStarted =
        Config::RELEASE_CONFIG && ShowRewardedAd(m_rewardTypeAsAdLocationKeyword, *this, &GiftBox::OnAdFinished);
    // When no ad starts, nothing else would call back, and the box would stay deaf to taps.
    if (!adStarted) OnAdFinished(false);
}

void GiftBox::OnAdFinished(bool success) {
    ColliderSetActive(!success);
    if (success) m_animator->SetTrigger("Click");
}

void GiftBox::OnFinishedOpening() {
    if (m_spawnedObject && m_targetPlatform) {
        m_spawnedObject->Initialize(nullptr, false);
        // The exchange empties m_targetPlatform, so OnDestroy does not complete the reservation of
        // a plank that has received its furniture. A box destroyed earlier, or one without
        // furniture, still completes it there.
        m_spawnedObject->EstablishRelationship(*std::exchange(m_targetPlatform, nullptr));
    }
    OnGiftOpened.Raise();
    GetObject().Destroy();
}

void GiftBox::OnDestroy() {
    if (m_targetPlatform) m_targetPlatform->CompleteReservation();
}

}  // namespace game
