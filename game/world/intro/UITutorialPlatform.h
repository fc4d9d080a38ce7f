/// A button of the tutorial's panel, out of which a piece is dragged.
#pragma once

#include "game/world/intro/IntroMossling.h"
#include "game/world/intro/TutorialPlatform.h"

namespace game {

/// It serves one finger at a time, and does nothing once each of its targets has a piece.
class UITutorialPlatform : public Component, public PressHandler {
public:
    /// The button of this name gives its piece to Mossling.
    static constexpr const char* WHEEL_BUTTON_NAME = "OneWheel";

    static inline Event<> OnStepCompleted;

    Template spawnTemplate;
    /// The animator's bool that is set while a piece is held.
    std::string boolString;
    /// In the order in which they are filled.
    Refs<Object> targetTransforms;
    Ref<IntroMossling> mossling;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    void OnCreate() override { m_animator = GetObject().InParents<Animator>(); }

    Ref<TutorialPlatform> m_spawnedPiece;
    Ref<Animator> m_animator;
    Pointer m_pointerEvData;
    std::size_t spawnCount = 0;
};

}  // namespace game
