/// Loads the map behind a bar, and lets it in once the bar has been seen full.
#pragma once

#include "game/shell/GameManager.h"
#include "platform/scene/Routine.h"
#include "sdk/core/logo/ProgressBar.h"

namespace game {

/// Tells its listeners of every per cent.
class MapProgressBar : public ombrelo::ProgressBar {
    int ReportedPercent() const override { return Percent(); }
};

/// Its bar stands below it.
class MapLoader : public Component {
public:
    int sceneToLoad = scene_index::MAP;
    bool loadOnAwake = true;

    /// For a button, when `loadOnAwake` is off. A second press does nothing.
    void LoadMapBtn();
    void OnProgressBarChange(float /*percent*/) {}
    void OnProgressBarDone();

private:
    void OnCreate() override;
    Routine LoadMap();

    Ref<MapProgressBar> progressBar;
    SceneOperationPtr asyncOperation;
    RoutineHandle m_loading;
};

}  // namespace game
