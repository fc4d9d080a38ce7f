/// Whole files, read and written off the main thread. What is asked of one path happens in that order. Callbacks come
/// on the main thread, and nothing is logged.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/JsonRecord.h"
#include "platform/base/Workers.h"

namespace ombrelo {

enum class FileTaskCode { NotCompleted, Success, FileNotFound, Error };

/// How one operation ended.
struct FileData {
    FileTaskCode code = FileTaskCode::NotCompleted;
    std::string contents;  // what was read, or what went wrong
};

class FileWrapper {
public:
    using OnFileSavedCallback = std::function<void(FileTaskCode code)>;
    using OnFileReadCallback = std::function<void(FileTaskCode code, const std::string& text)>;

    /// An empty path is answered at once, with `FileNotFound`.
    static void ReadFileAsync(const std::string& path, OnFileReadCallback callback);
    static void WriteFileAsync(const std::string& path, std::string contents, OnFileSavedCallback callback = {});
    static void AppendFileAsync(const std::string& path, std::string contents, OnFileSavedCallback callback = {});

    /// Writes a record as JSON; one that is absent is an `Error`.
    template <class T>
    static void Serialize(const std::string& path, T record, OnFileSavedCallback callback = {}) {
        const auto write = [path, record = std::move(record)] {
            const engine::Json json = engine::ToJsonValue(record);
            return json.IsNull() ? FileData{FileTaskCode::Error, "Nothing to write"} : Write(path, json.Dump());
        };
        Save(path, write, std::move(callback));
    }

    /// The record is absent if the file is missing or does not hold one.
    template <class T>
    static void Deserialize(const std::string& path, std::function<void(const std::optional<T>&)> callback) {
        QueueOf(path).Run([path] { return engine::TryFromJson<T>(TextOf(Read(path))); }).Then(std::move(callback));
    }

private:
    static engine::Workers& QueueOf(const std::string& path);
    static engine::Future<FileData> Run(const std::string& path, std::function<FileData()> task);
    static void Save(const std::string& path, std::function<FileData()> task, OnFileSavedCallback callback);

    static FileData Read(const std::string& path);
    static FileData Write(const std::string& path, const std::string& contents);
    static std::string TextOf(const FileData& read);
};

}  // namespace ombrelo
