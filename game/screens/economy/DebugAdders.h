/// What a tap on one of the two counters does.
#pragma once

#include "game/screens/popups/UIGetDiamondsPopup.h"
#include "platform/input/Pointer.h"

namespace game {

/// Gives a diamond while debugging or cheating, and otherwise offers diamonds for an ad.
class DiamondsDebugAdder : public Component, public ClickHandler {
public:
    Ref<UIGetDiamondsPopup> diamondsPopup;

    void OnPointerClick(const Pointer& pointer) override;
};

/// Gives experience while debugging or cheating.
class XPDebugAdder : public Component, public ClickHandler {
public:
    void OnPointerClick(const Pointer& pointer) override;
};

}  // namespace game
