/*
 * Links an animal's button in the shop to its price, its lock and the animal in the house.
 * Unlocking brings the animal to life and turns the camera to it, while a later tap only turns the
 * camera. An animal unlocked before the start is initialized in OnStart without moving the camera.
 */
#include "game/screens/panels/items/UIChar.h"

#include "game/screens/camera/CameraController.h"
#include "game/screens/economy/Purchases.h"
#include "game/shell/Config.h"
#include "game/world/locks/LockDiamond.h"
#include "platform/base/Strings.h"

namespace game {

UIChar::UIChar() : UIPanelItem(PanelInteraction) {
    m_itemSpawnDirection = m_itemSpawnAdditionalDirection = SpawnSwipeDirection::LEFT;
}

void UIChar::OnStart() {
    // The price is looked up by the part of the name after the last underscore; without an entry,
    // the value already set stays.
    diamondsToUnlock = Config::PriceOf(Split(Name(), '_').back()).value_or(diamondsToUnlock);
    UIPanelItem::OnStart();
    if (character && m_itemState != UIItemState::Locked) character->Initialize();

    auto* lock = dynamic_cast<LockDiamond*>(m_currentLock.Get());
    const auto* icon = GetObject().InChildren<UICharIcon>();
    if (lock && icon) lock->Setup(icon->Sprite());
}

void UIChar::OnEnable() {
    // The animal may have been bought in the dress-up scene while the map was hidden.
    if (!m_currentLock || m_currentLock->IsUnlocked() || !Purchases::IsBought(Name())) return;
    m_itemState = UIItemState::Unlocking;
    m_currentLock->ForceUnlock();
}

void UIChar::Unlock() {
    UIPanelItem::Unlock();
    SpawnChar();
    if (dynamic_cast<LockDiamond*>(m_currentLock.Get())) OnDiamondUnlocked.Raise();
}

void UIChar::OnPointerUp(const Pointer& pointer) {
    // Read before the base class handles the release, so that no change it makes can affect the
    // answer. A press that scrolled the list is not a tap.
    const bool isTap = m_itemState == UIItemState::Touched && !m_scrolled;
    UIPanelItem::OnPointerUp(pointer);
    if (isTap) FocusCamOnChar();
}

void UIChar::SpawnChar() {
    // The animal may already be initialized, and must not be started twice.
    if (!character || character->IsInitialized()) return;
    character->Initialize();
    FocusCamOnChar();
}

void UIChar::FocusCamOnChar() {
    if (character) CameraController::Instance->ShowCharacter(character->GetObject());
    PanelInteraction.Raise();
}

}  // namespace game
