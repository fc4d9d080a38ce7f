// Draws the contact sheets into DIR, or only those whose names begin with PREFIX.
#include "platform/base/Application.h"
#include "platform/host/AssetFolder.h"
#include "tools/bake/common/Baking.h"
#include "tools/sheets/Catalogue.h"

namespace {

void DrawSheets(const std::filesystem::path& folder, std::string_view prefix) {
    // Must come before the catalogue, which loads skeletons as it is made.
    engine::Application::assetFolder = engine::FindAssetFolder();
    std::vector<tools::ContactSheet> sheets = tools::Catalogue();
    // An empty prefix keeps every sheet, and "clips/1" keeps "clips/10" as well.
    std::erase_if(sheets, [prefix](const tools::ContactSheet& sheet) { return !sheet.name.starts_with(prefix); });
    if (sheets.empty()) throw std::runtime_error("no sheet's name begins with " + std::string(prefix));

    engine::HeadlessHost host;
    for (const tools::ContactSheet& sheet : sheets) {
        // Looked at between sheets, so a sheet once begun is finished and those already written
        // stay.
        if (engine::Host::ShouldClose()) throw std::runtime_error("interrupted");
        // A name such as "outfits/hat" puts the picture in a folder below DIR.
        tools::WriteBaked(folder / (sheet.name + ".png"), tools::Render(sheet, host).EncodePng());
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The count is tested first, so argv[1] is read only when it was given. A leading dash marks
    // an option, not a folder.
    return tools::RunBaker((argc == 2 || argc == 3) && argv[1][0] != '-', "boughstead-sheets DIR [PREFIX]",
                           [=] { DrawSheets(argv[1], argc == 3 ? argv[2] : ""); });
}
