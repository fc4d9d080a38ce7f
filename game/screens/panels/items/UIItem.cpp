/*
 * Runs a list button as a state machine: touches and lock checks set `m_itemState`, and `OnFrame`
 * acts on it. A tap on a locked button leads through `TryLock` to `Unlocking`, where the lock is
 * polled until it is open or locked again. A touch on an enabled one becomes `Touched` and, after
 * a long enough swipe in the right direction, `Spawning`. `OnFrame` does nothing in that state, so
 * a subclass has to take it from there, with `StartCooling` as the way back to `Enabled`.
 */
#include "game/screens/panels/items/UIItem.h"

#include "game/screens/economy/Purchases.h"
#include "game/screens/economy/Wallet.h"
#include "game/shell/Config.h"
#include "game/world/locks/LockDiamond.h"
#include "game/world/locks/LockLevel.h"
#include "sdk/ads/AdServices.h"

namespace game {

namespace {

using Direction = UIItem::SpawnSwipeDirection;

/// Degrees anticlockwise from the right, without the two ends.
struct Sector {
    float from;
    float to;
    Direction direction;
};

// Left takes two rows because `atan2` jumps from 180 to -180 degrees there: a way of (-10, 5)
// gives about 153, and (-10, -5) about -153.
constexpr Sector SECTORS[] = {
    {-45, 45, Direction::RIGHT},   {45, 135, Direction::UP},     {135, 180, Direction::LEFT},
    {-180, -135, Direction::LEFT}, {-125, -45, Direction::DOWN},
};

const std::string LOCKS_LOCATION = "Locks/";
constexpr float LOCKED_BRIGHTNESS = 0.7f;

/// The same hue and saturation, fully opaque.
Color WithBrightness(Color color, float value) {
    // The strongest channel becomes `value` and the others keep their ratio to it: (0.5, 0.25, 0)
    // at 0.7 is scaled by 1.4 to (0.7, 0.35, 0). Black would divide by zero, so it turns into a
    // grey of `value`.
    const float brightest = std::max({color.r, color.g, color.b});
    return {brightest > 0 ? Vec3(color) * (value / brightest) : Vec3(value), 1};
}

template <class Kind>
Kind* As(LockBase* lock) {
    return dynamic_cast<Kind*>(lock);
}

}  // namespace

void UIItem::OnStart() {
    m_cooldown = GetObject().InChildren<UICooldownImage>();
    m_scrollRect = GetObject().InParents<ScrollView>();
    if (m_cooldown) m_cooldown->Initialize();
    if (Config::LOCKED) InitLock();
}

void UIItem::OnFrame() {
    switch (m_itemState) {
        case UIItemState::Touched:
            if (m_evData && SwipeSpawnDetected()) m_itemState = UIItemState::Spawning;
            break;
        case UIItemState::Locked: WatchLock(); break;
        case UIItemState::Unlocking: FollowUnlocking(); break;
        case UIItemState::Cooling:
            if (!m_cooldown || m_cooldown->IsCool()) m_itemState = UIItemState::Enabled;
            break;
        default: break;
    }
}

// Touches

void UIItem::OnPointerDown(const Pointer& pointer) {
    // A touch that begins during the cool-down is not owned. In the other states, `Locked`
    // included, the pointer is kept, so that a drag can still scroll the list.
    m_evData = m_itemState == UIItemState::Cooling ? nullptr : pointer;
    if (m_itemState == UIItemState::Enabled) {
        m_itemState = UIItemState::Touched;
        m_touchStartPos = pointer->position;
    }
    OnUIItemTouched.Raise();
}

void UIItem::OnPointerUp(const Pointer&) {
    m_touchDistance = {};
    OnUIItemReleased.Raise();
}

void UIItem::OnPointerClick(const Pointer&) {
    if (!m_scrolled && m_itemState == UIItemState::Locked && m_currentLock) TryLock();
}

UIItem::SpawnSwipeDirection UIItem::DirectionOf(Vec2 way) {
    const float angle = Degrees(std::atan2(way.y, way.x));
    for (const Sector& sector : SECTORS) {
        if (sector.from < angle && angle < sector.to) return sector.direction;
    }
    return Direction::NONE;
}

bool UIItem::SwipeSpawnDetected() {
    // Movements add up without their sign, so going back and forth lengthens the swipe, while the
    // direction depends only on where it began and where it is now. Three frames of (12, 2) give
    // (36, 6), about 36.5 long, which passes a threshold of 30.
    m_touchDistance += glm::abs(m_evData->delta);
    const Direction direction = DirectionOf(m_evData->position - m_touchStartPos);
    return (direction == m_itemSpawnDirection || direction == m_itemSpawnAdditionalDirection) &&
           glm::length(m_touchDistance) > DRAG_SPAWN_THRESH;
}

void UIItem::StartCooling() {
    if (m_cooldown) m_cooldown->InitiateCooldown();
    m_itemState = m_cooldown ? UIItemState::Cooling : UIItemState::Enabled;
}

// The lock

std::optional<UIItem::LockChoice> UIItem::ChooseLock() const {
    if (Purchases::IsBought(Name())) return std::nullopt;
    // The first field that is set decides alone, even if it then asks for no lock. With level 5
    // and 3 diamonds both set, a player at level 4 gets a level lock and one at level 5 gets none:
    // the diamonds are not looked at.
    if (watchAdToUnlock) {
        if (ombrelo::AdServices::RewardedAdsEnabled()) return LockChoice{"LockAd", 0};
    } else if (reachLevelToUnlock > 1) {
        if (Wallet::Instance().CurrentLevel() < reachLevelToUnlock) return LockChoice{"LockLevel", reachLevelToUnlock};
    } else if (diamondsToUnlock >= 1) {
        return LockChoice{"LockDiamond", diamondsToUnlock};
    }
    return std::nullopt;
}

void UIItem::InitLock() {
    const std::optional<LockChoice> choice = ChooseLock();
    if (!choice) return;

    // Comes before `InitNewNotification`, since the badge shows only for a `Locked` button.
    m_itemState = UIItemState::Locked;
    m_currentLock = Template(LOCKS_LOCATION + choice->templateName).Instantiate<LockBase>({.parent = &GetObject()});
    m_currentLock->Initialize(choice->value, Name() + choice->templateName);
    if (As<LockDiamond>(m_currentLock)) InitNewNotification();
    DimLocked();
}

void UIItem::WatchLock() {
    if (watchAdToUnlock) {
        // Ads count as on while their configuration is on its way. If they turn out off, nothing could open the lock.
        if (!ombrelo::AdServices::RewardedAdsEnabled()) RemoveLock();
    } else if (const auto* lock = As<LockLevel>(m_currentLock); lock && lock->TryAutoUnlock()) {
        TryLock();
    }
}

// This is no unlocking: it saves no purchase and raises no `OnItemUnlocked`.
void UIItem::RemoveLock() {
    m_currentLock->GetObject().Destroy();
    UndimUnlocked();
    m_itemState = UIItemState::Enabled;
}

// Whether the lock opens is not known here: `FollowUnlocking` asks it frame by frame.
void UIItem::TryLock() {
    m_itemState = UIItemState::Unlocking;
    m_currentLock->TryUnlock();
}

void UIItem::FollowUnlocking() {
    if (m_currentLock->IsUnlocked()) {
        // Set before `Unlock`, so that the listeners of `OnItemUnlocked` find the button enabled.
        m_itemState = UIItemState::Enabled;
        // A level lock is decided anew at every start.
        if (!As<LockLevel>(m_currentLock)) SavePurchase();
        Unlock();
    } else if (m_currentLock->IsLocked()) {
        m_itemState = UIItemState::Locked;
    }
}

void UIItem::Unlock() {
    UndimUnlocked();
    if (m_newItemNotification) m_newItemNotification->Hide();
    OnItemUnlocked.Raise(*this);
}

void UIItem::SavePurchase() {
    Purchases::Save(Name());
}

void UIItem::DimLocked() {
    m_dimImages = GetObject().AllInChildren<Image>();
    std::erase_if(m_dimImages, [](const Image* image) {
        return image->GetObject().Get<UICooldownImage>() || image->GetObject().Get<LockPart>();
    });
    for (Image* image : m_dimImages) image->color = WithBrightness(image->color, LOCKED_BRIGHTNESS);
}

void UIItem::UndimUnlocked() {
    for (Image* image : m_dimImages) {
        if (image) image->color = WithBrightness(image->color, 1);
    }
}

// The badge

void UIItem::InitNewNotification() {
    m_newItemNotification = UINewItemNotification::AddTo(GetObject(), notificationTemplate);
    // Without a badge nothing is subscribed, which is why the two handlers use it unchecked.
    if (!m_newItemNotification) return;
    Wallet::OnDiamondAdded.Subscribe(this, &UIItem::TryShowNotification);
    Wallet::OnDiamondsSpent.Subscribe(this, &UIItem::TryHideNotification);
    // The wallet may hold enough already, and no event would tell of that.
    TryShowNotification(Wallet::Instance().Diamonds());
}

bool UIItem::IsOnOffer(int diamonds) const {
    return m_itemState == UIItemState::Locked && diamonds >= diamondsToUnlock;
}

void UIItem::TryShowNotification(int diamonds) {
    if (IsOnOffer(diamonds)) m_newItemNotification->Show(true);
}

void UIItem::TryHideNotification(int diamonds) {
    if (!IsOnOffer(diamonds)) m_newItemNotification->Hide();
}

}  // namespace game
