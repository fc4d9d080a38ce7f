/*
 * Checks what resetting the tree does to the saved positions of the camera and the animals. The
 * two static functions are called without a popup or a scene, since they work on SavedData alone;
 * each position is stored as a Vec3 in JSON.
 */
#include "game/screens/popups/UIResetTreePopup.h"
#include "platform/base/JsonRecord.h"
#include "sdk/core/storage/SavedData.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

using ombrelo::SavedData;
using ResetPopupTest = test::EngineTest;

Vec3 Saved(const std::string& key) {
    return FromJson<Vec3>(SavedData::GetJSON(key));
}

TEST_F(ResetPopupTest, PlacedAnimalsLineUpAndTheCameraKeepsItsZoom) {
    SavedData::Init();
    const std::string elsewhere = ToJson(Vec3(40, 17, -4));
    SavedData::SetJSON("Camera_position", elsewhere);
    const std::pair<std::string, float> row[] = {{"Mossling", 0}, {"Bunny", -1.5f}, {"Raccoon", 1.5f}, {"Sheep", -6}};
    for (const auto& [animal, x] : row) SavedData::SetJSON(animal + "_position", elsewhere);

    UIResetTreePopup::RepositionCam();
    UIResetTreePopup::RepositionChars();

    // x and y return to the origin, while z, which holds the zoom, stays at -4.
    EXPECT_EQ(Saved("Camera_position"), Vec3(0, 0, -4));
    for (const auto& [animal, x] : row) EXPECT_EQ(Saved(animal + "_position"), Vec3(x, 0.01f, 0)) << animal;
    // An animal without a saved position must not be given one, or it would count as placed.
    EXPECT_FALSE(SavedData::HasKey("Cat_position"));
}

}  // namespace
}  // namespace game
