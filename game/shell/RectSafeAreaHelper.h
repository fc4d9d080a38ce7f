/// Keeps a canvas's controls clear of the screen's cut-outs, and tells when the screen turns.
#pragma once

#include "platform/base/Event.h"
#include "platform/base/Screen.h"
#include "platform/ui/RectTransform.h"

/// Stands on a canvas. Of all that exist, the oldest that runs watches the screen for the others.
class RectSafeAreaHelper : public engine::Component {
public:
    /// The first is raised on mobile platforms, the second on the others.
    static inline engine::Event<> onOrientationChange;
    static inline engine::Event<> onResolutionChange;

    /// The rectangle to fit; may be absent.
    engine::Ref<engine::RectTransform> safeAreaTransform;

    static bool IsLandscape() { return isLandscape; }

    /// Of the oldest instance; there must be one.
    static engine::Vec2 GetCanvasSize();
    static engine::Vec2 GetSafeAreaSize();

private:
    void OnCreate() override;
    void OnStart() override { ApplySafeArea(); }
    void OnFrame() override;
    void OnDestroy() override { std::erase(helpers, this); }

    static void RecordScreen();
    void ApplySafeArea() const;

    static inline engine::Refs<RectSafeAreaHelper> helpers;
    static inline bool isLandscape = false;
    static inline bool screenChangeVarsInitialized = false;
    static inline engine::ScreenOrientation lastOrientation = engine::ScreenOrientation::Portrait;
    static inline engine::Vec2 lastResolution;
    static inline engine::Rect lastSafeArea;
};
