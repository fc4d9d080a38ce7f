/// The button of a piece of furniture: a swipe to the right puts a new one under the finger.
#pragma once

#include "game/screens/panels/items/UIPanelItem.h"

namespace game {

class UITreeObject : public UIPanelItem {
public:
    static inline Event<> PanelInteraction;

    Template objectTemplate;

    UITreeObject();

    void SpawnTreeObject();

private:
    void OnSwipe() override { SpawnTreeObject(); }
};

}  // namespace game
