/// The base of the club's scenes that are a dialog: the parental gate and the sign-in screen.
#pragma once

#include "sdk/club/kit/Frames.h"

namespace ombrelo {

class SlidingScreen : public engine::Component {
public:
    /// Called at most once: with true on a success, and with false when the screen closes without one.
    using Completion = std::function<void(bool)>;

    engine::Ref<engine::Canvas> rootCanvas;
    engine::Ref<engine::RectTransform> popupRectTransform;
    engine::Ref<engine::CanvasGroup> allAreaCanvasGroup;

    /// For a builder: takes the dialog's parts as its own, and closes with its button.
    void Adopt(const club::Dialog& dialog);

    /// Fades, and then unloads its scene. An override ends with this.
    virtual void Close();

protected:
    static void Complete(Completion& completion, bool result);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
};

}  // namespace ombrelo
