/// All that outlives the tutorial: whether the player has been through it.
#pragma once

#include "sdk/core/storage/SavedData.h"

namespace game {

struct TutorialProgress {
    static constexpr std::string_view KEY = "tutorial_finished";

    static bool IsFinished() { return ombrelo::SavedData::GetInt(KEY) != 0; }

    static void Finish() {
        ombrelo::SavedData::SetInt(KEY, 1);
        ombrelo::SavedData::Save();
    }
};

}  // namespace game
