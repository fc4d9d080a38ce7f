/*
 * Checks that files, the data folder and preferences survive failures and restarts. Mishaps are
 * simulated by scoped objects that last until their block ends, and child processes stand for a
 * second game or an earlier run. ReplaceFile() and CreateFolder() return an error, so a false
 * result means success.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "platform/base/Application.h"
#include "platform/base/ReadFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Mishaps.h"

namespace engine {
namespace {

using StorageTest = test::EngineTest;

// Passes only if the constructor throws a StartError whose message contains the reason; another
// type or no exception fails.
void ExpectRefused(const std::string& path, const std::string& reason) {
    EXPECT_THAT([&] { DataFolder folder(path); }, testing::ThrowsMessage<StartError>(testing::HasSubstr(reason)));
}

TEST_F(StorageTest, AFailedReplacementLeavesTheOldFileAndNoOther) {
    const std::string path = Application::DataPath("house");
    ASSERT_FALSE(ReplaceFile(path, "the old one"));
    {
        const test::FullDisk disk(5000);
        // The 9000 characters exceed the 5000 given to the full disk, so this write runs out of
        // room rather than being refused at the start.
        EXPECT_TRUE(ReplaceFile(path, std::string(9000, 'x')));
    }
    {
        const test::ReadOnlyFolder folder(Application::dataFolder);
        EXPECT_EQ(ReplaceFile(path, "new"), std::errc::permission_denied);
    }
    EXPECT_EQ(ReadFile(path), "the old one");
    // A single entry means that neither failed attempt left a partial or temporary file beside the
    // old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Application::dataFolder), {}), 1);

    EXPECT_FALSE(ReplaceFile(path, "new"));
    EXPECT_EQ(ReadFile(path), "new");
}

TEST_F(StorageTest, TheDataFolderIsCreatedAndTakesOneGameAtATime) {
    // The path is worked out first, because opening a DataFolder changes Application::dataFolder.
    const std::string path = Application::DataPath("deep/down");
    {
        const DataFolder folder(path + "/");
        EXPECT_TRUE(Application::dataFolder.ends_with("/deep/down"));
        // The refusal is tried from another process while this one still holds the folder; after
        // the block it can be opened again.
        EXPECT_TRUE(test::ChildProcess([&] { ExpectRefused(path, "in use by another game"); }).Succeeded());
    }
    EXPECT_NO_THROW(DataFolder{path});
}

TEST_F(StorageTest, ADataFolderThatCannotBeWrittenIsRefused) {
    ASSERT_FALSE(ReplaceFile(Application::DataPath("file"), ""));
    ExpectRefused(Application::DataPath("file"), "Cannot write to the data folder");

    const test::ReadOnlyFolder folder(Application::dataFolder);
    ExpectRefused(Application::dataFolder, "Cannot write to the data folder");
}

TEST_F(StorageTest, PreferencesComeBackAsTheyWereLastSaved) {
    ASSERT_TRUE(test::ChildProcess([] {
                    Preferences::SetString("kept", "a \"b\"\n");
                    Preferences::SetString("deleted", "1");
                    Preferences::DeleteKey("deleted");
                    Preferences::Save();
                    // This comes after Save(), and the child ends without another, so the parent
                    // must not find it.
                    Preferences::SetString("unsaved", "1");
                }).Succeeded());

    EXPECT_EQ(Preferences::GetString("kept"), "a \"b\"\n");
    EXPECT_FALSE(Preferences::HasKey("deleted"));
    EXPECT_EQ(Preferences::GetString("unsaved", "none"), "none");
}

TEST_F(StorageTest, DamagedPreferencesStartEmpty) {
    ASSERT_FALSE(CreateFolder(Application::DataPath("engine")));
    // In turn: nothing at all, text cut short, a value that is no string, a list instead of an
    // object, and bytes that are not UTF-8. The third holds a readable "a", yet the whole file is
    // dropped. A new child for each makes it load afresh.
    for (const char* text : {"", R"({"a":"1","b)", R"({"a":"1","b":2})", "[]", "\xff\xfe"}) {
        ASSERT_FALSE(ReplaceFile(Application::DataPath("engine/preferences.json"), text));
        EXPECT_TRUE(test::ChildProcess([this] {
                        EXPECT_FALSE(Preferences::HasKey("a"));
                        EXPECT_EQ(TimesLogged("cannot be read"), 1);
                    }).Succeeded());
    }
}

}  // namespace
}  // namespace engine
