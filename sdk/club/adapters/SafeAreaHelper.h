/// Keeps the club's screens clear of notches and rounded corners.
#pragma once

#include <optional>

#include "platform/base/Event.h"
#include "platform/base/Screen.h"
#include "platform/ui/RectTransform.h"

namespace ombrelo {

/// A length in screen pixels, in the units of the canvas that `element` is on.
float ToCanvasUnits(const engine::Component& element, float pixels);

/// Fits its rectangle, which stretches over the screen, to the safe area, with the same inset left and right.
class SafeAreaHelper : public engine::Component {
public:
    /// Raised by those that are told to: in their first frame, when the screen turns, and after a pause.
    static inline engine::Event<engine::ScreenOrientation> OnScreenOrientationChanged;

    bool callScreenOrientationChangeEvent = false;

    /// In screen pixels.
    static float GetTopNotchHeight() { return std::abs(engine::Screen::SafeArea().max.y - engine::Screen::Size().y); }
    static float GetBottomNotchHeight() { return std::abs(engine::Screen::SafeArea().min.y); }

private:
    void OnCreate() override { Apply(); }
    void OnFrame() override;
    void OnPause(bool paused) override;

    void OnOrientationChanged();
    void Apply();

    engine::Rect m_lastSafeArea{};
    std::optional<engine::ScreenOrientation> m_screenOrientation;
};

/// Shifts a rectangle up or down by an inset of the screen.
class NotchAdapter : public engine::Component {
public:
    engine::Ref<engine::RectTransform> target;  // its own, unless set

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { SafeAreaHelper::OnScreenOrientationChanged.Unsubscribe(this); }

    /// Upwards, in screen pixels.
    virtual float Shift() const = 0;
    void Place();

    engine::Vec2 m_initialAnchoredPosition{};
};

class ReactToTopNotch : public NotchAdapter {
public:
    bool down = true;

private:
    float Shift() const override { return SafeAreaHelper::GetTopNotchHeight() * (down ? -1.0f : 1.0f); }
};

/// By half the inset.
class ReactToBottomNotch : public NotchAdapter {
public:
    bool up = true;

private:
    float Shift() const override { return SafeAreaHelper::GetBottomNotchHeight() * (up ? 0.5f : -0.5f); }
};

}  // namespace ombrelo
