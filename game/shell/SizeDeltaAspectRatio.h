/// Gives a rectangle a size between two, by the shape of the screen.
#pragma once

#include "game/shell/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace game {

class SizeDeltaAspectRatio : public Component {
public:
    /// If not, the size is set in every frame.
    static inline bool onAspectChange = true;

    Ref<RectTransform> targetTransform;
    float narrowestAspect = 1;
    float widestAspect = 1;
    Vec2 sizeDeltaAtNarrowestResolution{};
    Vec2 sizeDeltaAtWidestResolution{};
    bool affectWidth = true;
    bool affectHeight = true;

private:
    void OnCreate() override { cam = Camera::Main(); }
    void OnDisable() override { previousAspect = 0; }
    void OnFrame() override;

    Ref<Camera> cam;
    float previousAspect = 0;
};

}  // namespace game
