/*
 * Picks the files of a folder that belong to a snapshot by matching their relative paths against a
 * list of excluded texts, then copies, moves or deletes just those. Copying, moving and clearing
 * work from the finished list of GetCachedFiles, so the tree is not being walked while it changes.
 * A failure throws midway and leaves the files handled so far as they are.
 */
#include "sdk/devtools/snapshots/SnapshotFiles.h"

#include <algorithm>

#include "platform/base/Application.h"
#include "platform/base/ReadFile.h"
#include "platform/base/Strings.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "sdk/core/club/SubscriptionFacade.h"

namespace ombrelo::snapshot_files {

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// Its name keeps it out of snapshots.
constexpr const char* STAGING_FOLDER = "game_snapshots_staging";

std::vector<std::string> ExcludedTexts() {
    std::vector<std::string> texts{FOLDER_NAME_GAME_SNAPSHOTS,
                                   "app_config",
                                   SubscriptionFacade::ConfigFileName(),
                                   "cache/",
                                   std::string(DataFolder::ENGINE_SUBFOLDER) + '/',
                                   "GoogleService-Info",
                                   "vungle_cache/",
                                   "no_backup/",
                                   ".DS_Store"};
    // An empty text is found in every path, so a single one would keep all files out.
    std::erase(texts, "");
    return texts;
}

Path WithItsFolder(const Path& file) {
    fs::create_directories(file.parent_path());
    return file;
}

}  // namespace

Path SnapshotsFolder() {
    return Application::DataPath(FOLDER_NAME_GAME_SNAPSHOTS);
}

bool IsPlainName(std::string_view name) {
    // The length is spelled out because the set ends in a NUL, where the bare literal would be cut
    // to two characters.
    constexpr std::string_view INVALID_CHARS{"/\\\0", 3};
    return !Trim(name).empty() && name != "." && name != ".." && name.find_first_of(INVALID_CHARS) == name.npos;
}

std::vector<Path> GetCachedFiles(const Path& folder) {
    const std::vector<std::string> excluded = ExcludedTexts();
    std::vector<Path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // Only the part below `folder` is matched: a snapshot lies in game_snapshots, so its full
        // path would exclude all its files. Texts match anywhere, so cache/ also drops
        // my_cache/a.bin.
        const Path below = entry.path().lexically_relative(folder);
        const auto isIn = [&](const std::string& text) { return Contains(below.native(), text); };
        if (!entry.is_directory() && std::ranges::none_of(excluded, isIn)) files.push_back(below);
    }
    return files;
}

void CopyCachedFiles(const Path& from, const Path& to) {
    fs::create_directories(to);
    for (const Path& file : GetCachedFiles(from)) {
        const std::optional<std::string> bytes = ReadFile(from / file);
        if (!bytes) throw std::runtime_error((from / file).string() + " cannot be read");
        if (const auto error = ReplaceFile(WithItsFolder(to / file), *bytes)) {
            throw fs::filesystem_error("cannot write", to / file, error);
        }
    }
}

void MoveCachedFiles(const Path& from, const Path& to) {
    // A rename works only within one file system.
    for (const Path& file : GetCachedFiles(from)) fs::rename(from / file, WithItsFolder(to / file));
}

void ClearCachedFiles(const Path& folder) {
    for (const Path& file : GetCachedFiles(folder)) fs::remove(folder / file);
}

Staging::Staging() : m_folder(Application::DataPath(STAGING_FOLDER)) {
    // Two of these at once would share the folder, and the second would empty it under the first.
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
}

Staging::~Staging() {
    // Taking an error code keeps remove_all from throwing out of the destructor, which would end
    // the program.
    std::error_code leftForTheNextOne;
    fs::remove_all(m_folder, leftForTheNextOne);
}

}  // namespace ombrelo::snapshot_files
