/// A button in a list: a tap tries its lock, and a swipe in its direction takes the item out.
#pragma once

#include <optional>

#include "game/screens/panels/items/UICooldownImage.h"
#include "game/screens/panels/items/UINewItemNotification.h"
#include "game/world/locks/LockBase.h"
#include "platform/input/Pointer.h"
#include "platform/scene/Template.h"
#include "platform/ui/controls/ScrollView.h"

namespace game {

/// It goes by its object's name, under which its purchase is saved.
class UIItem : public Component, public PressHandler, public ClickHandler {
public:
    enum class SpawnSwipeDirection { RIGHT, LEFT, UP, DOWN, NONE };
    enum class UIItemState { Enabled, Touched, Spawning, Locked, Unlocking, Cooling };

    static inline Event<> OnUIItemTouched;
    static inline Event<> OnUIItemReleased;
    static inline Event<UIItem&> OnItemUnlocked;

    // The lock that it starts with: the first of these that asks for one.
    bool watchAdToUnlock = false;
    int reachLevelToUnlock = 0;
    int diamondsToUnlock = 0;

    /// The badge that tells that a diamond lock has become affordable; optional.
    Template notificationTemplate;

    UIItemState State() const { return m_itemState; }
    bool IsShowingNotification() const { return m_newItemNotification && m_newItemNotification->IsShowing(); }

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;

    /// `way` is from the start of the touch to where it is now.
    static SpawnSwipeDirection DirectionOf(Vec2 way);

protected:
    void OnStart() override;
    void OnFrame() override;

    /// Once its lock has opened.
    virtual void Unlock();

    /// After a spawn: it rests for a moment, if it has a cool-down image to show that.
    void StartCooling();

    SpawnSwipeDirection m_itemSpawnDirection = SpawnSwipeDirection::RIGHT;
    SpawnSwipeDirection m_itemSpawnAdditionalDirection = SpawnSwipeDirection::RIGHT;

    /// How far a finger travels, in screen pixels, before its swipe counts. Each kind sets its own.
    float DRAG_SPAWN_THRESH = 0;

    UIItemState m_itemState = UIItemState::Enabled;

    /// Null while it owns no touch.
    Pointer m_evData;

    /// A drag that scrolls the list began on it and has not ended.
    bool m_scrolled = false;

    Ref<ScrollView> m_scrollRect;
    Ref<LockBase> m_currentLock;

private:
    struct LockChoice {
        const char* templateName;
        int value;
    };

    void InitLock();
    std::optional<LockChoice> ChooseLock() const;
    void WatchLock();
    void RemoveLock();
    void TryLock();
    void FollowUnlocking();
    void SavePurchase();

    bool SwipeSpawnDetected();

    void DimLocked();
    void UndimUnlocked();

    void InitNewNotification();
    bool IsOnOffer(int diamonds) const;
    void TryShowNotification(int diamonds);
    void TryHideNotification(int diamonds);

    Ref<UICooldownImage> m_cooldown;
    Ref<UINewItemNotification> m_newItemNotification;
    Refs<Image> m_dimImages;
    Vec2 m_touchStartPos{};
    Vec2 m_touchDistance{};  // the sums of the movements along each axis
};

}  // namespace game
