#include <set>

#include "tests/support/EngineTest.h"
#include "tools/sheets/Catalogue.h"

using namespace engine;

namespace {

using CatalogueTest = test::EngineTest;

/// How many colours the middle of the sheet's first cell has, which its label and the floor do not reach.
std::size_t ColoursOfFirstCell(const tools::ContactSheet& sheet, const Bitmap& picture) {
    const glm::ivec2 cell(sheet.area.Size() * sheet.pixelsPerUnit);
    std::set<std::string> colours;
    for (int y = cell.y / 4; y < cell.y * 7 / 8; ++y) {
        for (int x = 0; x < cell.x; ++x) colours.emplace(picture.At(x, y), picture.At(x, y) + Bitmap::CHANNELS);
    }
    return colours.size();
}

TEST_F(CatalogueTest, TheFirstSheetOfEachKindShowsPictures) {
    HeadlessHost host;
    std::set<std::string> kinds;
    for (const tools::ContactSheet& sheet : tools::Catalogue()) {
        if (!kinds.insert(sheet.name.substr(0, sheet.name.find('/'))).second) continue;
        EXPECT_GT(ColoursOfFirstCell(sheet, tools::Render(sheet, host)), 100u) << sheet.name;
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"art", "cast", "clips", "furniture", "outfits"}));
}

}  // namespace
