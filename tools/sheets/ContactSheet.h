/// A grid of labelled pictures, drawn by the game's renderer.
#pragma once

#include "platform/host/HeadlessHost.h"

namespace tools {

struct ContactSheet {
    struct Cell {
        std::string label;
        std::function<void(engine::Object&)> build;  // below an object at the cell's origin
    };

    std::string name;   // of its file, without the ending
    engine::Rect area;  // what each cell shows around its origin, in units
    float pixelsPerUnit = 100;
    bool hasFloor = true;  // whose top edge runs through the origin
    std::vector<std::vector<Cell>> rows;
};

engine::Bitmap Render(const ContactSheet& sheet, engine::HeadlessHost& host);

}  // namespace tools
