/// What a house of some size costs in the running game.
#pragma once

#include "platform/host/HeadlessHost.h"

namespace tools {

/// Real milliseconds.
struct Costs {
    int planks = 0;
    int platforms = 0;  // with the ladders

    // A frame without drawing. The last counts only the time in which the game had a processor, for a busy machine.
    double frameP50 = 0;
    double frameP99 = 0;
    double frameProcessorP99 = 0;

    double drawnP50 = 0;
    double drawnP99 = 0;
    double drawnProcessorP50 = 0;  // summed over the threads among which a machine with no GPU shares the drawing

    /// All the frames from the map's waking until the house stands.
    double restore = 0;
    int restoreFrames = 0;

    double save = 0;
};

/// Replaces the house file of the data folder, and loads the map with it.
Costs Measure(engine::HeadlessHost& host, int plankCount);

}  // namespace tools
