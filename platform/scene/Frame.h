/// One frame, in its order.
#pragma once

#include <functional>

namespace engine {

/// What the layers above the scene do at their moments of a frame. Each may be left empty.
struct FrameServices {
    std::function<void()> input;
    std::function<void()> physics;  // the world's step and its contacts, after the components' physics steps
    std::function<void()> tweens;
    std::function<void()> present;  // sound and picture
};

/// Runs a frame that comes `realSeconds` after the last one.
void RunFrame(double realSeconds, const FrameServices& services);

/// How far game time has run past the last physics step, as a fraction of a step.
float PhysicsStepFraction();

}  // namespace engine
