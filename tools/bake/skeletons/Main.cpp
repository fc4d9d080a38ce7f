// Bakes one skeleton, and tells the build in DEPFILE which sheets went into it.
#include "platform/base/Strings.h"
#include "tools/bake/common/Baking.h"
#include "tools/bake/skeletons/SkeletonBaker.h"

namespace {

std::string Escaped(const std::string& path) {
    return engine::ReplaceAll(path, " ", "\\ ");
}

void Bake(const std::string& output, const std::string& depfile, const std::string& artFolder,
          const std::vector<std::filesystem::path>& files) {
    tools::SkeletonBaker baker(artFolder);
    // `SheetsRead` is filled by `Bake`, so the rule can be put together only afterwards.
    tools::WriteBaked(output, baker.Bake(files).Dump());

    // Gives a line such as "out.json: a.json b.json", by which the build bakes again when a sheet
    // changes.
    std::string rule = Escaped(output) + ':';
    for (const std::filesystem::path& sheet : baker.SheetsRead()) rule += ' ' + Escaped(sheet);
    tools::WriteBaked(depfile, rule + '\n');
}

}  // namespace

int main(int argc, char** argv) {
    // At least one file is needed: the first is the rig, and the rest add to it.
    return tools::RunBaker(argc > 4, "bake-skeleton OUTPUT DEPFILE ART_FOLDER RIG [FILE...]", [=] {
        Bake(argv[1], argv[2], argv[3], {argv + 4, argv + argc});
    });
}
