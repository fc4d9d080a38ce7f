/// What the modules do once as the process starts, around the first scene.
#pragma once

#include <functional>
#include <vector>

namespace engine {

/// Nothing may depend on the order of the hooks within one phase.
struct StartHooks {
    /// No scene object exists yet: the time to register templates and scenes and to fill slots.
    std::vector<std::function<void()>> beforeFirstScene;

    /// The first scene's objects have woken, but not started.
    std::vector<std::function<void()>> afterFirstScene;
};

}  // namespace engine
