/// Mossling's arrival and the child's first lesson, as objects. Their script is the animator "intro/tutorial".
#pragma once

#include "content/kit/Stage.h"
#include "game/world/intro/IntroTutorialController.h"

namespace content {

/// Gives `root` the animator. The canvas must stand below it.
IntroTutorialController& AddTutorial(Object& root, const Hud& hud);

}  // namespace content
