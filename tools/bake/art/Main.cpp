// Bakes one sheet into STEM.json and STEM.rgba.
#include "platform/base/JsonRecord.h"
#include "tools/bake/art/BakeSheet.h"
#include "tools/bake/common/Baking.h"

namespace {

void Bake(const std::string& sheet, const std::string& palette, const std::string& stem) {
    const auto [data, bitmap] = tools::BakeSheet(tools::ReadSource(sheet), tools::ReadSource(palette));
    // The file is the bare pixels, four bytes each, row by row from the top. It has no header, so
    // a reader needs the width and height from the JSON.
    tools::WriteBaked(stem + ".rgba", {reinterpret_cast<const char*>(bitmap.pixels.data()),
                                       bitmap.pixels.size() * sizeof(tools::Pixel)});
    tools::WriteBaked(stem + ".json", engine::ToJson(data));
}

}  // namespace

int main(int argc, char** argv) {
    return tools::RunBaker(argc == 4, "bake-art SHEET PALETTE STEM",
                           [argv] { tools::Concerning(argv[1], [argv] { Bake(argv[1], argv[2], argv[3]); }); });
}
