/// The button of the plank or of the ladder: a swipe to the right puts a new, numbered one under the finger.
#pragma once

#include <cstdint>

#include "game/screens/panels/items/UIPanelItem.h"

namespace game {

class UIPlatformItem : public UIPanelItem {
public:
    static inline Event<> PanelInteraction;

    /// Its name ends in the letter of its orientation, "H" or "V".
    Template platformTemplate;

    UIPlatformItem();

    /// Ignored until the saved house stands, since only that tells which numbers are taken.
    void OnPointerDown(const Pointer& pointer) override;

private:
    void OnCreate() override;
    void OnSwipe() override;

    void OnTreeInitialized();
    bool IsHorizontal() const { return platformTemplate.Name().ends_with('H'); }

    std::uint32_t m_count = 0;  // the highest number so far
    bool m_isTreeInitialized = false;
};

}  // namespace game
