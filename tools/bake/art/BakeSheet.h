/// From the text of a sheet to what the game loads.
#pragma once

#include "platform/render/SheetData.h"
#include "tools/bake/art/Bitmap.h"

namespace tools {

struct BakedSheet {
    engine::SheetData data;
    Bitmap bitmap;
};

/// Both are the texts of SVG files. Throws `std::runtime_error` with the reason.
BakedSheet BakeSheet(const std::string& sheet, const std::string& palette);

}  // namespace tools
