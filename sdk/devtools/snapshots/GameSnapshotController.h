/// Makes, lists, loads and deletes snapshots, on the device and on the studio's saved-data manager. Main thread only.
#pragma once

#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/scene/Routine.h"
#include "sdk/devtools/snapshots/GameSnapshot.h"
#include "sdk/devtools/snapshots/ServerResponses.h"

namespace ombrelo {

/// What is local is done when the call returns, and throws if a file cannot be copied. What is online goes on by itself
/// and reports through the events. A snapshot that cannot be read in full leaves the player's data as it was.
class GameSnapshotController {
public:
    using Snapshots = std::vector<GameSnapshot>;

    struct Message {
        enum class Type { Info = 0, Success = 1, Warning = 2, Error = 3 };

        std::string text;
        Type type = Type::Info;

        engine::Color GetTextColor() const;
    };

    static inline engine::Event<const Message&> MessageEvent;
    static inline engine::Event<const GameSnapshot&> OnSnapshotDeletedEvent;
    static inline engine::Event<const Message&> NotAuthenticatedActionEvent;
    static inline engine::Event<> FailedCommunicatingWithServerEvent;

    static inline std::string session_token;
    static bool HasSessionToken() { return !session_token.empty(); }

    /// Replaces a snapshot of that name.
    static void CreateSnapshot(const std::string& name, SnapshotStorageType storage_type);
    /// Reloads `SavedData`; all else goes on with what it holds, and meets the snapshot at the next start.
    static void Load(const GameSnapshot& snapshot);
    static void RemoveSnapshot(const GameSnapshot& snapshot);
    static void ResetSavedData();

    static engine::Async<Snapshots> GetSnapshots(SnapshotStorageType storage_type);
    static Snapshots GetLocalSnapshots();
    static std::optional<GameSnapshot> GetLocalSnapshot(const std::string& name);
    /// Throws if the server names a date that cannot be read.
    static engine::Async<Snapshots> GetOnlineSnapshots();

    /// Nothing if no answer could be read. Any answer replaces the token.
    static engine::Async<std::optional<LoginResponse>> Authenticate(std::string username, std::string password);

private:
    static void Report(Message::Type type, std::string text) { MessageEvent.Raise({std::move(text), type}); }
    /// Says why not, if the name cannot be a snapshot's.
    static bool AcceptName(const std::string& name);
    static void Restore(const std::string& staged_folder);

    static void CreateSnapshotLocal(const std::string& name);
    static void LoadLocal(const GameSnapshot& snapshot);
    static void RemoveSnapshotLocal(const GameSnapshot& snapshot);

    static engine::Async<std::optional<LoginResponse>> GetSessionToken(std::string username, std::string password);
    static engine::Routine CreateSnapshotOnline(std::string name);
    static engine::Routine LoadOnline(GameSnapshot snapshot);
    static engine::Routine RemoveSnapshotOnline(GameSnapshot snapshot);
    /// The bytes of a zip archive of the data as it is now; nothing once the failure has been reported.
    static std::optional<std::string> PackSnapshot(const std::string& name);
    static void LoadArchive(const std::string& name, const std::string& bytes);
};

}  // namespace ombrelo
