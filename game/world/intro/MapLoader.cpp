/*
 * Starts an asynchronous load that may not activate by itself, and feeds its progress to the bar.
 * The bar's done callback gives the permission, after which the load can finish and the routine
 * ends.
 */
#include "game/world/intro/MapLoader.h"

#include "platform/base/Log.h"

namespace game {

void MapLoader::OnCreate() {
    progressBar = GetObject().InChildren<MapProgressBar>(true);
    if (!progressBar) return Log::Warning("There is no MapProgressBar object found in the hierarchy");
    progressBar->GetObject().SetActive(true);
    progressBar->SetValue(0);
    progressBar->OnChange(this, [this](float percent) { OnProgressBarChange(percent); });
    progressBar->OnDone(this, [this] { OnProgressBarDone(); });
    if (loadOnAwake) LoadMapBtn();
}

void MapLoader::LoadMapBtn() {
    if (progressBar && !m_loading.IsRunning()) m_loading = StartRoutine(LoadMap());
}

Routine MapLoader::LoadMap() {
    co_await NextFrame();
    asyncOperation = Scenes::LoadAsync(sceneToLoad);
    asyncOperation->allowActivation = false;
    while (!asyncOperation->isDone) {
        // Scaled so that the bar is full at HOLD_PROGRESS: half of that shows 0.5, and anything
        // beyond is clamped to 1.
        progressBar->SetValue(Clamp01(asyncOperation->progress / SceneOperation::HOLD_PROGRESS));
        co_await NextFrame();
    }
}

void MapLoader::OnProgressBarDone() {
    if (asyncOperation) asyncOperation->allowActivation = true;
}

}  // namespace game
