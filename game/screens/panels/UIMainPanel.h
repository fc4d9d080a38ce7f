/// The panel of planks, ladders and furniture. It comes out by itself to show furniture that has just been unlocked.
#pragma once

#include "game/screens/panels/UIPanel.h"

namespace game {

class UIMainPanel : public UIPanel {
public:
    /// Only once it is all the way out.
    bool IsOpen() const override { return IsAtShowPosition(); }

    void OnItemUnlocked(UIItem& item);

private:
    void OnStart() override;

    float SlideSeconds(Vec2 target) const override { return SecondsTo(target, m_rectTransform->Width()); }
    bool Retracts() const override;
};

}  // namespace game
