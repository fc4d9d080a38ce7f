/// Moves single elements out from under the display's cut-outs.
#pragma once

#include <vector>

#include "platform/base/Event.h"
#include "platform/scene/Routine.h"
#include "platform/ui/RectTransform.h"

namespace ombrelo {

/// Watches the cut-outs and the way that the device is held.
class DeviceOrientationChange : public engine::Component {
public:
    engine::Event<> OnOrientationChange;

    /// At once, and then whenever the first cut-out has moved.
    engine::Event<> OnCutoutsPositionChange;

    float CheckDelay = 0.5f;  // real seconds

private:
    void OnCreate() override;
    void OnDestroy() override { s_isAlive = false; }

    engine::Routine Poll();

    static inline bool s_isAlive = true;
};

/// Pushes its element sideways, towards the middle of the screen. The element's pivot must be its centre.
class CutoutDetectionUI : public engine::Component {
public:
    engine::Refs<engine::RectTransform> pinnedTransforms;  // these move with it
    float delayedDetection = 0;                            // seconds from waking to the first correction

    /// Always from where things were designed to be, so that corrections do not add up.
    void CarryFromNotch();

    /// Now and twice more, for a screen that is still turning.
    void CarryFromNotchDelayed();

private:
    void OnCreate() override;

    void CarryAfter(float seconds);
    void PlaceAt(float shift);

    engine::Vec2 m_originalAnchoredPosition{};
    std::vector<float> m_pinnedX;
};

}  // namespace ombrelo
