/*
 * Runs the timed gifts as a state machine that is stepped once a frame: wait, find a free plank,
 * place a box, wait until it is opened. OnGiftOpened closes the circle by saving a higher count
 * and starting the next wait. The count also chooses the next gift's content, whether it is a
 * chest and whether it may be locked behind an ad, so the sequence goes on across runs.
 */
#include "game/world/rewards/RewardsManager.h"

#include <limits>

#include "game/screens/camera/CameraController.h"
#include "game/shell/Config.h"
#include "game/world/house/Tree.h"
#include "platform/base/Time.h"
#include "sdk/ads/AdServices.h"
#include "sdk/core/reporting/GoogleAnalytics.h"
#include "sdk/core/storage/SavedData.h"

namespace game {

using ombrelo::AdServices;
using ombrelo::SavedData;

namespace {

constexpr float DEBUG_WAIT = 10;  // seconds

/// The camera shows a player this many gifts; the later ones are there to be found.
constexpr int GIFTS_SHOWN = 2;

Platform* FreePlank() {
    // A missing tree looks to the callers like one without a free plank.
    return Tree::instance ? Tree::instance->TryGetFreePlatform() : nullptr;
}

GiftBox& PlaceBox(const Template& kind, Platform& plank, bool adLocked, const Template& content) {
    auto& box = kind.Instantiate<GiftBox>({.parent = &plank.GetObject()});
    // With rewarded ads switched off, no box is locked behind one.
    box.AdLocked = adLocked && AdServices::RewardedAdsEnabled();
    box.Initialize(plank, content);
    return box;
}

}  // namespace

void RewardsManager::OnStart() {
    if (Config::RELEASE_CONFIG) {
        spawnGifts = true;
        waitFirstTime = Config::FIRST_GIFT_WAITTIME;
        waitDefaultTime = Config::GIFT_WAITTIME;
        diamondBoxWaitDuration = Config::DIAMONDBOX_WAITTIME;
    }
    // This follows the release values, so the debug wait wins if both flags are set.
    if (Config::DEBUG) waitFirstTime = waitDefaultTime = DEBUG_WAIT;

    // A negative count would become a huge index once SpawnGift casts it to an unsigned type.
    m_totalGiftsOpened = std::max(SavedData::GetInt(TOTAL_KEY), 0);
    WaitFor(m_totalGiftsOpened == 0 ? waitFirstTime : waitDefaultTime);
    GiftBox::OnGiftOpened.Subscribe(this, &RewardsManager::GiftBox_OnGiftOpened);
}

void RewardsManager::OnFrame() {
    using enum RewardsManagerState;
    switch (m_state) {
        case STATE_STATIC:
            if (spawnGifts) WaitFor(waitDefaultTime);
            break;
        case STATE_WAITING:
            m_waitTimer -= Time::Delta();
            if (m_waitTimer < 0) m_state = STATE_SPAWNING_REWARD;
            break;
        case STATE_SPAWNING_REWARD: TrySpawnGift(); break;
        case STATE_WAITING_TO_UNPACK:
        case STATE_WAITING_TO_UNPACK_DIAMONDBOX:
            // Unopened, it has gone into the bin with its plank.
            if (!m_currGift) m_state = STATE_STATIC;
            // The state is read again because the line above may have changed it: a gift that has
            // just vanished gets no diamond box. Once a box is placed, the state differs and the
            // timer rests.
            if (m_state == STATE_WAITING_TO_UNPACK) StepDiamondBox();
            break;
    }
}

void RewardsManager::WaitFor(float seconds) {
    m_waitTimer = seconds;
    m_state = RewardsManagerState::STATE_WAITING;
}

void RewardsManager::TrySpawnGift() {
    if (!spawnGifts) {
        m_state = RewardsManagerState::STATE_STATIC;
        return;
    }
    // A gift is held back while its ad could not be shown, except in debug builds or with rewarded
    // ads off.
    const bool couldBeOpened = Config::DEBUG || !AdServices::RewardedAdsEnabled() ||
                               AdServices::CanShowAd(ombrelo::AdLocation::KEYWORD_TIMED_GIFT, true);
    Platform* plank = FreePlank();
    // With no plank or no ad it tries again after half the usual wait, for instance 30 seconds
    // instead of 60.
    plank&& couldBeOpened ? SpawnGift(*plank) : WaitFor(waitDefaultTime / 2);
}

void RewardsManager::SpawnGift(Platform& platform) {
    const int total = m_totalGiftsOpened;
    // With spawnChestEvery at 2, the counts 2, 4 and 6 give chests, so the third gift is the first
    // one. Checking for more than 0 first keeps the remainder from dividing by zero.
    const bool isChest = total > 0 && spawnChestEvery > 0 && total % spawnChestEvery == 0;
    const Template& content = giftObjects.at(std::size_t(total) % giftObjects.size());
    // The very first gift is never locked behind an ad.
    m_currGift = PlaceBox(isChest ? chestTemplate : giftBoxTemplate, platform, total > 0, content);

    const auto* body = m_currGift->GetObject().InChildren<GiftBody>();
    if (body && total < GIFTS_SHOWN && CameraController::Instance) {
        CameraController::Instance->SnapCameraTo(&body->GetObject());
    }
    m_diamondBoxWaitTimer = diamondBoxWaitDuration;
    m_state = RewardsManagerState::STATE_WAITING_TO_UNPACK;
}

void RewardsManager::StepDiamondBox() {
    // A diamond box left standing from an earlier gift blocks a new one.
    if (m_currDiamondBox || !diamondBoxTemplate) return;
    m_diamondBoxWaitTimer -= Time::Delta();
    // Once the time is up the timer stays at or below zero, so a plank is sought in each frame
    // until one is free.
    Platform* plank = m_diamondBoxWaitTimer <= 0 ? FreePlank() : nullptr;
    if (!plank) return;
    m_currDiamondBox = PlaceBox(diamondBoxTemplate, *plank, Config::LOCKED, {});
    m_state = RewardsManagerState::STATE_WAITING_TO_UNPACK_DIAMONDBOX;
}

void RewardsManager::GiftBox_OnGiftOpened() {
    // The count stops at the largest int instead of overflowing.
    if (m_totalGiftsOpened < std::numeric_limits<int>::max()) ++m_totalGiftsOpened;
    SavedData::SetInt(TOTAL_KEY, m_totalGiftsOpened);
    m_currGift = nullptr;
    WaitFor(waitDefaultTime);
    if (Config::RELEASE_CONFIG) ombrelo::GoogleAnalytics::TrackEvent("GiftOpened", std::to_string(m_totalGiftsOpened));
}

}  // namespace game
