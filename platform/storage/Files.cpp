#include "platform/storage/Files.h"

#include <cstdio>
#include <filesystem>

#include "platform/storage/Descriptor.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

/// Always the same name, so that what a crash leaves behind is gone after the next write.
constexpr const char* UNFINISHED_SUFFIX = ".part";

std::error_code WriteToDisk(const std::string& path, int flags, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | flags);
    if (!file.IsOpen()) return LastSystemError();
    if (const std::error_code error = file.Write(bytes)) return error;
    return fsync(file.Number()) == 0 ? std::error_code() : LastSystemError();
}

/// A file's name is part of its folder, which reaches the disk on its own.
std::error_code SyncFolderOf(const std::string& path) {
    const Descriptor folder(fs::path(path).parent_path() / ".", O_RDONLY | O_DIRECTORY);
    if (!folder.IsOpen()) return LastSystemError();
    // Some file systems cannot sync a folder, and say so with EINVAL.
    return fsync(folder.Number()) == 0 || errno == EINVAL ? std::error_code() : LastSystemError();
}

}  // namespace

std::error_code ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::string unfinished = path + UNFINISHED_SUFFIX;
    std::error_code error = WriteToDisk(unfinished, O_TRUNC | O_NOFOLLOW, bytes);
    if (!error) error = RenameFile(unfinished, path);
    if (error) unlink(unfinished.c_str());
    return error;
}

std::error_code AppendToFile(const std::string& path, std::string_view bytes) {
    return WriteToDisk(path, O_APPEND, bytes);
}

std::error_code RenameFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? SyncFolderOf(to) : LastSystemError();
}

std::error_code DeleteFile(const std::string& path) {
    if (unlink(path.c_str()) == 0) return SyncFolderOf(path);
    return errno == ENOENT ? std::error_code() : LastSystemError();
}

std::error_code CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return error;
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

Workers& SaveQueue() {
    static Workers queue;
    return queue;
}

}  // namespace engine
