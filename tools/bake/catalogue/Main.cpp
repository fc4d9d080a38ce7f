/*
 * Runs the catalogue baker from the command line, which must give exactly three paths.
 */
#include "tools/bake/catalogue/Catalogue.h"
#include "tools/bake/common/Baking.h"

int main(int argc, char** argv) {
    return tools::RunBaker(argc == 4, "usage: bake-catalogue ART_FOLDER PALETTE OUT_FOLDER",
                           [&] { tools::BakeCatalogue(argv[1], argv[2], argv[3]); });
}
