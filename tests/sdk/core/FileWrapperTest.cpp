/*
 * Checks the asynchronous reading, writing and appending of files, and the storing of records on
 * top of them. Operations are queued without waiting, their callbacks collect codes and texts in
 * results, and Settle lets the queued work finish before the results are compared.
 */
#include "sdk/core/storage/FileWrapper.h"
#include "tests/support/sdk/SdkTest.h"

namespace ombrelo {
namespace {

using namespace engine;
using enum FileTaskCode;

class FileWrapperTest : public test::SdkTest {
protected:
    using Results = std::vector<std::pair<FileTaskCode, std::string>>;

    Results results;
    const std::string path = Application::DataPath("file");
    const FileWrapper::OnFileReadCallback onRead = [this](FileTaskCode code, const std::string& text) {
        EXPECT_TRUE(MainThread::IsCurrent());
        results.emplace_back(code, text);
    };
    // A finished write has no text, so the word "saved" marks its entry among those of the reads.
    const FileWrapper::OnFileSavedCallback onSaved = [this](FileTaskCode code) { onRead(code, "saved"); };
};

TEST_F(FileWrapperTest, OnePathsOperationsRunInOrder) {
    FileWrapper::ReadFileAsync(path, onRead);
    FileWrapper::WriteFileAsync(path, std::string(1'000'000, 'a'));
    FileWrapper::WriteFileAsync(path, "b", onSaved);
    FileWrapper::AppendFileAsync(path, "c");
    FileWrapper::ReadFileAsync(path, onRead);
    Settle();
    // The first read finds no file although a write was queued right behind it. The large write is
    // wholly replaced by "b", to which "c" is then added.
    EXPECT_EQ(results, (Results{{FileNotFound, ""}, {Success, "saved"}, {Success, "bc"}}));
}

TEST_F(FileWrapperTest, FailuresBecomeCodes) {
    FileWrapper::WriteFileAsync("", "a", onSaved);
    FileWrapper::ReadFileAsync("", onRead);
    // There is no Settle before this, so an empty path must be answered within the call itself.
    EXPECT_EQ(std::exchange(results, {}), (Results{{FileNotFound, "saved"}, {FileNotFound, ""}}));

    // No folder stands at path, so a write below it is an Error while a read is merely
    // FileNotFound.
    FileWrapper::WriteFileAsync(path + "/below", "a", onSaved);
    FileWrapper::ReadFileAsync(path + "/below", onRead);
    Settle();
    EXPECT_EQ(results, (Results{{Error, "saved"}, {FileNotFound, ""}}));
}

TEST_F(FileWrapperTest, RecordsGoThereAndBack) {
    std::vector<std::optional<Vec2>> read;
    const auto deserialize = [&] {
        FileWrapper::Deserialize<Vec2>(path, [&](const std::optional<Vec2>& record) { read.push_back(record); });
    };
    FileWrapper::Serialize(path, std::optional<Vec2>(), onSaved);
    deserialize();
    FileWrapper::Serialize(path, Vec2(1, 2), onSaved);
    deserialize();
    // The extra brace spoils the stored JSON, so the last read must give an empty record rather
    // than the old one.
    FileWrapper::AppendFileAsync(path, "}");
    deserialize();
    Settle();
    EXPECT_EQ(results, (Results{{Error, "saved"}, {Success, "saved"}}));
    EXPECT_EQ(read, (std::vector<std::optional<Vec2>>{std::nullopt, Vec2(1, 2), std::nullopt}));
}

}  // namespace
}  // namespace ombrelo
