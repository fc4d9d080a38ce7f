/// Loads the application's own first scene behind the studio's logo.
#pragma once

#include "platform/scene/Routine.h"
#include "platform/scene/Scenes.h"
#include "sdk/core/logo/ProgressBar.h"

namespace engine {
class Animator;
}

namespace ombrelo {

/// The scene comes as soon as the logo has played. The bar shows only if the load is slower than that.
class Loader : public engine::Component {
public:
    engine::Ref<engine::Object> progressBarHolder;
    engine::Ref<ProgressBar> progressBar;
    /// Empty stands for build index 1.
    std::string sceneToLoad;
    /// Without one the logo never ends.
    engine::Ref<engine::Animator> animator;
    /// The state to wait out.
    std::string animName = "owl_full_4";

    void ShowLoader();
    void OnProgressBarChange(float /*percent*/) {}
    void OnProgressBarDone();

private:
    void OnCreate() override;
    void OnFrame() override;
    engine::Routine LoadScene();

    engine::SceneOperationPtr asyncOperation;
    float progressValue = 0;
    float timer = 0;  // seconds since the load came to its hold; the bar closes this share of its gap in a frame
};

}  // namespace ombrelo
