/// Houses of any size, as a very patient child would build them.
#pragma once

#include "game/world/house/BoughsteadData.h"

namespace tools {

/// That many planks, each with furniture, and the ladders that join their storeys. What the camera first sees of it is
/// the same at every size from ten.
game::BoughsteadData SampleHouse(int plankCount);

}  // namespace tools
