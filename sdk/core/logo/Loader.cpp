#include "sdk/core/logo/Loader.h"

#include "platform/animation/Animator.h"
#include "platform/base/Time.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr int NEXT_BUILD_INDEX = 1;

}  // namespace

void Loader::OnCreate() {
    progressBar->Refresh();
    progressBar->SetValue(progressValue);
    progressBarHolder->SetActive(false);
    StartRoutine(LoadScene());
}

Routine Loader::LoadScene() {
    co_await NextFrame();
    asyncOperation = sceneToLoad.empty() ? Scenes::LoadAsync(NEXT_BUILD_INDEX) : Scenes::LoadAsync(sceneToLoad);
    asyncOperation->allowActivation = false;
    while (!asyncOperation->isDone) {
        progressValue = Clamp01(asyncOperation->progress / SceneOperation::HOLD_PROGRESS);
        if (progressValue < 1) timer = 0;
        co_await NextFrame();
    }
}

void Loader::OnFrame() {
    if (animator && animator->StateName() != animName && !progressBarHolder->IsActive()) {
        if (progressValue < 1) {
            ShowLoader();
        } else {
            OnProgressBarDone();
        }
    }
    if (!asyncOperation) return;
    timer += Time::Delta();
    progressBar->SetValue(Lerp(progressBar->Value(), progressValue, timer));
}

void Loader::ShowLoader() {
    progressBarHolder->SetActive(true);
    progressBar->SetValue(progressValue);
    progressBar->OnChange(this, [this](float percent) { OnProgressBarChange(percent); });
    progressBar->OnDone(this, [this] { OnProgressBarDone(); });
}

void Loader::OnProgressBarDone() {
    if (asyncOperation) asyncOperation->allowActivation = true;
}

}  // namespace ombrelo
