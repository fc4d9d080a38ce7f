// What both kinds of snapshot share, and those on the device.
#include "sdk/devtools/snapshots/GameSnapshotController.h"

#include <chrono>

#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Workers.h"
#include "sdk/core/storage/DataFolderEvents.h"
#include "sdk/core/storage/SavedData.h"
#include "sdk/devtools/kit/ConsoleLook.h"
#include "sdk/devtools/snapshots/SnapshotFiles.h"

namespace ombrelo {

using namespace engine;
using namespace snapshot_files;
using enum GameSnapshotController::Message::Type;
namespace fs = std::filesystem;

namespace {

// The folder is the whole record: its name is the snapshot's name and its last write gives the
// date. There is no separate index to keep in step.
GameSnapshot SnapshotIn(const Path& folder) {
    // A snapshot never changes once it is complete, so its folder was last written when it was made.
    const std::chrono::duration<double> made =
        std::chrono::file_clock::to_sys(fs::last_write_time(folder)).time_since_epoch();
    return {SnapshotStorageType::Local, DateTime::FromUnixTime(made.count()), folder.filename(), folder};
}

}  // namespace

Color GameSnapshotController::Message::GetTextColor() const {
    // The colours stand in the order of Type's values, so Info (0) gives white and Error (3) gives
    // ERROR_TEXT. A new type needs its colour at the same place; at() throws for a value beyond
    // the array.
    return std::array{WHITE, console_look::GREEN, console_look::YELLOW, console_look::ERROR_TEXT}.at(std::size_t(type));
}

// The online routine takes its own copy of the name, since it may go on after the caller's string
// is gone.
void GameSnapshotController::CreateSnapshot(const std::string& name, SnapshotStorageType storage_type) {
    if (storage_type == SnapshotStorageType::Local) return CreateSnapshotLocal(name);
    Routines::Start(CreateSnapshotOnline(name));
}

void GameSnapshotController::Load(const GameSnapshot& snapshot) {
    if (snapshot.storage_type == SnapshotStorageType::Local) return LoadLocal(snapshot);
    Routines::Start(LoadOnline(snapshot));
}

void GameSnapshotController::RemoveSnapshot(const GameSnapshot& snapshot) {
    if (snapshot.storage_type == SnapshotStorageType::Local) return RemoveSnapshotLocal(snapshot);
    Routines::Start(RemoveSnapshotOnline(snapshot));
}

// A coroutine for both kinds, so that a view can await either in the same way. The local list is
// read at once, without waiting.
Async<GameSnapshotController::Snapshots> GameSnapshotController::GetSnapshots(SnapshotStorageType storage_type) {
    if (storage_type == SnapshotStorageType::Local) co_return GetLocalSnapshots();
    co_return co_await GetOnlineSnapshots();
}

// The event comes after the files are gone, so a listener that reads the folder meets it already
// cleared.
void GameSnapshotController::ResetSavedData() {
    Workers::WaitForAll();  // a write that came late would bring its file back
    SavedData::Clear();
    ClearCachedFiles(Application::dataFolder);
    DataFolderEvents::OnReset.Raise();
    Report(Success, "Saved data resetted");
}

// A snapshots folder that is not there yet makes the iterator throw, and that counts as having no
// snapshots. An error halfway also gives an empty list, not a partial one. The order is whatever
// the file system gives, so callers must sort.
GameSnapshotController::Snapshots GameSnapshotController::GetLocalSnapshots() try {
    Snapshots snapshots;
    for (const fs::directory_entry& entry : fs::directory_iterator(SnapshotsFolder())) {
        if (entry.is_directory()) snapshots.push_back(SnapshotIn(entry.path()));
    }
    return snapshots;
} catch (const fs::filesystem_error&) {
    return {};
}

std::optional<GameSnapshot> GameSnapshotController::GetLocalSnapshot(const std::string& name) {
    for (const GameSnapshot& snapshot : GetLocalSnapshots()) {
        if (snapshot.name == name) return snapshot;
    }
    return std::nullopt;
}

// The refusal goes to the log alone and raises no message. Both the local and the online path ask
// here before the name becomes part of a path.
bool GameSnapshotController::AcceptName(const std::string& name) {
    if (IsPlainName(name)) return true;
    Log::Warning("GameSnapshotController::CreateSnapshotLocal {} game snapshot name provided",
                 name.empty() ? "Empty" : "Invalid");
    return false;
}

// The staged folder must be complete before this call, because the reset wipes the current data
// first. Init comes last so that SavedData reads the files just moved in. Listeners get the
// reset's own success message before the caller reports the load.
void GameSnapshotController::Restore(const std::string& staged_folder) {
    ResetSavedData();
    MoveCachedFiles(staged_folder, Application::dataFolder);
    SavedData::Init();
}

void GameSnapshotController::CreateSnapshotLocal(const std::string& name) {
    if (!AcceptName(name)) return;
    // The event comes before Save so that what its listeners put into SavedData is written too.
    // The wait then lets pending writes finish, and only after that is the folder copied.
    DataFolderEvents::OnBeforeCopy.Raise();
    SavedData::Save();
    Workers::WaitForAll();

    const Staging staging;
    // The copy is built in the staging folder and gets its real name once complete. If copying
    // throws, an older snapshot of that name is still untouched.
    const Path fresh = staging.Folder() / "new";
    CopyCachedFiles(Application::dataFolder, fresh);

    const Path target = SnapshotsFolder() / name;
    fs::create_directories(SnapshotsFolder());
    // A rename cannot replace a folder that has files in it, so the older snapshot is moved out of
    // the way first.
    if (fs::exists(target)) fs::rename(target, staging.Folder() / "old");
    fs::rename(fresh, target);
}

void GameSnapshotController::LoadLocal(const GameSnapshot& snapshot) {
    if (!fs::is_directory(snapshot.path)) {
        const std::string text = fmt::format("Failed loading '{}' snapshot. Path doesn't exist.", snapshot.name);
        Log::Warning(text);
        return Report(Warning, text);
    }
    // Restore moves the files out of the folder it is given, so it gets a copy and the snapshot
    // can be loaded again. A copy that fails throws here, before anything has been reset.
    const Staging staging;
    CopyCachedFiles(snapshot.path, staging.Folder());
    Restore(staging.Folder());
    Report(Success, fmt::format("Loaded '{}'", snapshot.name));
}

void GameSnapshotController::RemoveSnapshotLocal(const GameSnapshot& snapshot) {
    std::error_code error;
    // remove_all returns how many things it removed: 3 for a folder with two files, 0 if the path
    // did not exist. Zero is not an error to the library, so it is made one here. A real failure
    // returns a huge count and leaves its own error in place.
    if (fs::remove_all(snapshot.path, error) == 0) error = std::make_error_code(std::errc::no_such_file_or_directory);
    if (!error) return OnSnapshotDeletedEvent.Raise(snapshot);
    Log::Info("GameSnapshotController:RemoveSnapshot, Failed removing snapshot directory. Reason: {}", error.message());
    Report(Error, "Failed removing snapshot directory. Check console for details.");
}

}  // namespace ombrelo
