/// The scenes of the game detail screen, in both orientations.
#pragma once

namespace ombrelo::club {

void RegisterGamesScenes();

}  // namespace ombrelo::club
