/*
 * Moves the saved state of the game back to a fresh house before the next scene is loaded. The new
 * camera and animal positions go through `SavedData` rather than to live objects, so they take
 * effect for whatever reads those keys later.
 */
#include "game/screens/popups/UIResetTreePopup.h"

#include "game/screens/camera/CameraController.h"
#include "game/shell/Config.h"
#include "game/world/house/BoughsteadSerializer.h"
#include "platform/base/JsonRecord.h"
#include "sdk/core/reporting/GoogleAnalytics.h"
#include "sdk/core/storage/SavedData.h"

namespace game {

using ombrelo::SavedData;

namespace {

constexpr float ROW_SPACING = 1.5f;
constexpr float ROW_HEIGHT = 0.01f;  // just clear of the plank

}  // namespace

void UIResetTreePopup::ConfirmReset() {
    // The saved positions are touched only once the house is gone, since they would otherwise be
    // moved away from a house that still stands.
    if (BoughsteadSerializer::DeleteHouse()) {
        RepositionCam();
        RepositionChars();
    }
    if (panelController) panelController->Hide();
    LoadNextScene();
}

void UIResetTreePopup::RepositionCam() {
    if (const auto position = TryFromJson<Vec3>(SavedData::GetJSON(CameraController::POSITION_KEY)))
        SavedData::SetJSON(CameraController::POSITION_KEY, ToJson(Vec3(0, 0, position->z)));
}

void UIResetTreePopup::RepositionChars() {
    for (int i = 0; const std::string& animal : Config::DEFAULT_CHARS) {
        // Places alternate outwards from the middle: 0, -1, 1, -2, 2 and so on, which puts nine
        // animals at x from -6 to 6.
        const int place = i % 2 == 0 ? i / 2 : -(i + 1) / 2;
        // Counted before the check for a saved position, so an animal without one leaves its place
        // in the row empty.
        ++i;
        const std::string key = animal + "_position";
        if (!SavedData::GetJSON(key).empty())
            SavedData::SetJSON(key, ToJson(Vec3(float(place) * ROW_SPACING, ROW_HEIGHT, 0)));
    }
}

void UIResetTreePopup::LoadNextScene() {
    Scenes::Load(Scenes::Active().BuildIndex() + 1);
    if (Config::RELEASE_CONFIG) ombrelo::GoogleAnalytics::TrackEvent("ResetProgressBtnClicked", "");
}

}  // namespace game
