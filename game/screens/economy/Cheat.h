/// A hidden switch: six taps at the edges of the screen, in the right order, toggle `Config::CHEAT`.
#pragma once

#include <array>

#include "game/shell/Engine.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Label.h"

namespace game {

/// The first label among its children tells of the change.
class Cheat : public Component {
public:
    static constexpr int LEFT = -1;
    static constexpr int RIGHT = 1;

    std::array<int, 6> pattern{LEFT, RIGHT, RIGHT, LEFT, LEFT, RIGHT};

    /// The longest pause between two taps, in seconds.
    float timeoutInterval = 1;

    /// The width of the two tap zones and half their height, as a fraction of the screen's. They lie half-way up.
    float areaScreenPercentage = 0.04f;

    /// Hides the user interface from the main camera, or shows it again.
    void SwitchUIVisibility();

private:
    void OnCreate() override;
    void OnFrame() override;

    /// `LEFT`, `RIGHT`, or 0 outside the zones.
    int CheckArea(Vec2 screenPoint) const;
    void CheckCondition(int side);
    void Toggle();
    Routine ShowMsg();

    std::size_t m_tapsMatched = 0;
    float m_timeoutTimer = 0;
    Ref<Label> m_text;
    int m_originalCamCullMask = -1;
};

}  // namespace game
