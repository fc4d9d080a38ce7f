/*
 * Watches the screen from one helper on behalf of all and fits each helper's rectangle to the safe
 * area. The last known orientation, size and safe area are shared statics, so a change is noticed
 * once, not once per canvas.
 */
#include "game/shell/RectSafeAreaHelper.h"

#include <utility>

#include "platform/base/Application.h"

using namespace engine;

Vec2 RectSafeAreaHelper::GetCanvasSize() {
    return helpers.at(0)->GetObject().Require<RectTransform>().Size();
}

Vec2 RectSafeAreaHelper::GetSafeAreaSize() {
    for (const auto& helper : helpers) {
        if (helper->safeAreaTransform) return helper->safeAreaTransform->Size();
    }
    return GetCanvasSize();
}

void RectSafeAreaHelper::OnCreate() {
    // Appending keeps the list in order of creation, which makes the first running entry the
    // oldest.
    helpers.emplace_back(this);
    // Only the first helper ever created takes the initial readings.
    if (std::exchange(screenChangeVarsInitialized, true)) return;
    RecordScreen();
    lastSafeArea = Screen::SafeArea();
}

void RectSafeAreaHelper::OnFrame() {
    // The oldest may belong to the map, which is hidden while another scene is shown over it.
    if (*std::ranges::find_if(helpers, [](const auto& helper) { return helper->IsRunning(); }) != this) return;

    if (Application::IS_MOBILE ? Screen::Orientation() != lastOrientation : Screen::Size() != lastResolution) {
        // The new state is recorded first, so listeners that ask `IsLandscape` get the current
        // answer.
        RecordScreen();
        (Application::IS_MOBILE ? onOrientationChange : onResolutionChange).Raise();
    }
    // `exchange` stores the new area and yields the old one, so this returns when nothing moved.
    if (!Application::IS_MOBILE || std::exchange(lastSafeArea, Screen::SafeArea()) == Screen::SafeArea()) return;
    for (const auto& helper : helpers) helper->ApplySafeArea();
}

void RectSafeAreaHelper::RecordScreen() {
    lastOrientation = Screen::Orientation();
    lastResolution = Screen::Size();
    isLandscape = Screen::Height() < Screen::Width();
}

void RectSafeAreaHelper::ApplySafeArea() const {
    const Rect safe = Screen::SafeArea();
    // Anchors are shares of the screen: a safe area starting at 100 of 2000 pixels gives 0.05.
    if (safeAreaTransform) safeAreaTransform->SetAnchors(safe.min / Screen::Size(), safe.max / Screen::Size());
}
