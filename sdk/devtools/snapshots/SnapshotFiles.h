/// Which files belong to a snapshot, and moving them about. All of it waits for the disk and throws when it fails.
#pragma once

#include <filesystem>
#include <vector>

namespace ombrelo::snapshot_files {

using Path = std::filesystem::path;

constexpr const char* FOLDER_NAME_GAME_SNAPSHOTS = "game_snapshots";

/// Holds a folder for each local snapshot.
Path SnapshotsFolder();

/// Whether a name can be nothing but one entry of the folder that it is joined to.
bool IsPlainName(std::string_view name);

/// The files at all depths that belong to snapshots, by their paths below `folder`. Snapshots themselves, cached
/// configurations, caches and the engine's own stores do not.
std::vector<Path> GetCachedFiles(const Path& folder);

/// Makes only the folders that get a file.
void CopyCachedFiles(const Path& from, const Path& to);
void MoveCachedFiles(const Path& from, const Path& to);
void ClearCachedFiles(const Path& folder);

/// An empty folder in the data folder that no snapshot and no reset touches, and that is gone again with this. What is
/// put together there takes its place by renaming, which needs no room on the disk.
class Staging {
public:
    Staging();
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;
    ~Staging();

    const Path& Folder() const { return m_folder; }

private:
    Path m_folder;
};

}  // namespace ombrelo::snapshot_files
