/*
 * Compares the SDK's zip code with the system's zip and unzip and feeds it archives it must
 * refuse. The fixture builds a small tree named "in" in the data folder, where both the shell
 * commands and At look for their files.
 */
#include <filesystem>
#include <sstream>

#include "sdk/core/archive/AssetBundlesWrapper.h"
#include "sdk/core/archive/ZipUtils.h"
#include "tests/support/Shell.h"
#include "tests/support/sdk/SdkTest.h"

namespace ombrelo {
namespace {

using namespace engine;
using test::Shell;

class ArchiveTest : public test::SdkTest {
protected:
    // The tree includes an empty folder and a name with a space, which are easily lost on the way.
    ArchiveTest() { Shell("mkdir -p in/deep in/empty && seq 5000 >in/numbers && printf 'ö' >'in/deep/a b.txt'"); }

    static std::string At(std::string_view name) { return Application::DataPath(name); }
};

TEST_F(ArchiveTest, ItAgreesWithZipAndUnzipBothWays) {
    // The last argument keeps the folder itself in the archive, hence theirs/in below.
    ASSERT_TRUE(ZipUtils::Zip(At("in"), At("ours.zip"), CompressionLevel::Optimal, true));
    Shell("unzip -q ours.zip -d theirs && diff -r in theirs/in");

    Shell("cd in && zip -qr ../theirs.zip .");
    ASSERT_TRUE(ZipUtils::Extract(At("theirs.zip"), At("ours")));
    Shell("diff -r in ours");
    // The files exist by now, and extracting does not overwrite them.
    EXPECT_FALSE(ZipUtils::Extract(At("theirs.zip"), At("ours")));
}

TEST_F(ArchiveTest, NothingIsWrittenOutsideTheFolderOrAsALink) {
    // out/door already leads outside, so "door/c" escapes although its name looks harmless. The -y
    // stores the link itself instead of its target.
    Shell("mkdir out outside && ln -s ../outside out/door && ln -s /etc/passwd link && zip -qy link.zip link");
    std::vector<std::string> archives = BadTexts();
    std::erase(archives, "");
    archives.push_back(Read("link.zip").value());
    for (const std::string& name : {std::string("../outside/a"), At("outside/b"), std::string("door/c")}) {
        archives.push_back(ZipArchive::Pack({{name, "escaped"}}));
    }
    for (const std::string& archive : archives) {
        std::istringstream stream(archive);
        EXPECT_FALSE(ZipUtils::Extract(stream, At("out")));
    }
    // outside lists nothing, and out still holds only the link made above.
    EXPECT_EQ(Shell("ls outside; ls out"), "door\n");
}

TEST_F(ArchiveTest, ABundleGivesItsResourcesAndADamagedOneIsNone) {
    // A zip keeps its directory at the end, so the first 100 bytes alone cannot be opened.
    Shell("cd in && zip -qr ../bundle.zip . && head -c 100 ../bundle.zip >../cut.zip");
    const auto bundle = AssetBundle::LoadFromFile(At("bundle.zip"));
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadAsset("deep/a b.txt"), "ö");
    EXPECT_FALSE(bundle->LoadAsset("nothing"));
    EXPECT_FALSE(AssetBundle::LoadFromFile(At("cut.zip")));
    EXPECT_FALSE(AssetBundlesWrapper::LoadAssetBundleSync("missing"));
}

}  // namespace
}  // namespace ombrelo
