/// The button of an animal in the shop. Unlocked, the animal lives in the house, and a tap sends the camera to it.
#pragma once

#include "game/screens/animals/Character.h"
#include "game/screens/panels/items/UIPanelItem.h"

namespace game {

/// Its object is named "Char_" and the animal, which gives the price.
class UIChar : public UIPanelItem {
public:
    static inline Event<> OnDiamondUnlocked;
    static inline Event<> PanelInteraction;

    Ref<Character> character;

    /// Its swipe takes nothing out: it only keeps a touch that moves left from being a tap.
    UIChar();

    void OnPointerUp(const Pointer& pointer) override;

    /// Brings the animal into the house, unless it is there already.
    void SpawnChar();
    void FocusCamOnChar();

private:
    void OnStart() override;
    void OnEnable() override;
    void Unlock() override;
};

/// Marks the animal's picture inside its button.
class UICharIcon : public Component {
public:
    SpriteId Sprite() const { return GetObject().Require<Image>().sprite; }
};

}  // namespace game
