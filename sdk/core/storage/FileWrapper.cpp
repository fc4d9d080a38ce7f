#include "sdk/core/storage/FileWrapper.h"

#include <array>

#include "platform/base/ReadFile.h"
#include "platform/storage/Files.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr std::size_t QUEUE_COUNT = 8;

FileData OutcomeOf(std::error_code error) {
    return error ? FileData{FileTaskCode::Error, error.message()} : FileData{FileTaskCode::Success};
}

FileData NotFound() {
    return {FileTaskCode::FileNotFound, "File not found"};
}

}  // namespace

void FileWrapper::ReadFileAsync(const std::string& path, OnFileReadCallback callback) {
    Run(path, [path] { return Read(path); }).Then([callback = std::move(callback)](const FileData& read) {
        callback(read.code, TextOf(read));
    });
}

void FileWrapper::WriteFileAsync(const std::string& path, std::string contents, OnFileSavedCallback callback) {
    auto write = [path, contents = std::move(contents)] { return Write(path, contents); };
    Save(path, std::move(write), std::move(callback));
}

void FileWrapper::AppendFileAsync(const std::string& path, std::string contents, OnFileSavedCallback callback) {
    auto append = [path, contents = std::move(contents)] { return OutcomeOf(AppendToFile(path, contents)); };
    Save(path, std::move(append), std::move(callback));
}

Workers& FileWrapper::QueueOf(const std::string& path) {
    // A path always lands on the same queue, which keeps its operations in order without a thread for each file.
    static std::array<std::optional<Workers>, QUEUE_COUNT> queues;
    std::optional<Workers>& queue = queues[std::hash<std::string>()(path) % QUEUE_COUNT];
    return queue ? *queue : queue.emplace();
}

Future<FileData> FileWrapper::Run(const std::string& path, std::function<FileData()> task) {
    if (!path.empty()) return QueueOf(path).Run(std::move(task));
    Future<FileData> refused;
    refused.Resolve(NotFound());
    return refused;
}

void FileWrapper::Save(const std::string& path, std::function<FileData()> task, OnFileSavedCallback callback) {
    Run(path, std::move(task)).Then([callback = std::move(callback)](const FileData& written) {
        if (callback) callback(written.code);
    });
}

FileData FileWrapper::Read(const std::string& path) {
    if (!FileExists(path)) return NotFound();
    std::optional<std::string> text = ReadFile(path);
    return text ? FileData{FileTaskCode::Success, std::move(*text)} : FileData{FileTaskCode::Error, "Cannot be read"};
}

FileData FileWrapper::Write(const std::string& path, const std::string& contents) {
    return OutcomeOf(ReplaceFile(path, contents));
}

std::string FileWrapper::TextOf(const FileData& read) {
    return read.code == FileTaskCode::Success ? read.contents : std::string();
}

}  // namespace ombrelo
