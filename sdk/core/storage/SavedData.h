/// The player's progress: texts by key, saved to a file one second after the first unsaved change and mirrored into
/// the preference store, which answers for whatever the file has lost. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/storage/SavedPairs.h"

namespace ombrelo {

class SavedData {
public:
    static inline std::string player_id;
    static inline bool first_run = false;
    static inline int session_num = 0;
    static inline double total_play_time = 0;         // seconds
    static inline double first_launch_timestamp = 0;  // seconds since 1970 UTC
    static inline int first_launch_version_code = 0;
    static inline int last_launch_version_code = 0;  // of the launch before this one
    static inline bool initialized = false;

    /// Loads the files and begins a session. It may be called again, to reload.
    static void Init();
    static void Update();

    /// Runs `Init` if nobody has yet.
    static bool HasKey(std::string_view key);

    static int GetInt(std::string_view key, int default_val = 0);
    static double GetDouble(std::string_view key, double default_val = 0);
    static std::string GetString(std::string_view key, std::string_view default_val = {});
    static std::string GetJSON(std::string_view key, std::string_view default_val = {});

    /// Before `Init` these do nothing.
    static void SetInt(std::string_view key, int val);
    static void SetDouble(std::string_view key, double val);
    static void SetString(std::string_view key, std::string_view val);
    static void SetJSON(std::string_view key, std::string_view val);
    static void DeleteKey(std::string_view key);

    /// Queues the writes and returns at once; false before `Init`.
    static bool Save();

    /// Writes these pairs in place of the live ones, and takes over their launch facts; false if it lacks one.
    static bool Save(const SavedPairs& pairs);

    /// Blocks until everything that was saved has been written.
    static void WaitForWrites();

    /// Forgets every key, in memory and on disk. The launch facts stay until the next `Init`.
    static void Clear();

    static void SetAutosaveTimeout(double seconds);
    static void SetAutosaveState(bool enabled);

    /// Queues a copy of the files for a subfolder of the data folder, which must exist.
    static void Export(std::string_view sub_folder);

    static std::optional<SavedDataParserPairs> ReadSavedData(const std::string& path);

private:
    static void CreateNewData();
    static void ResumeData();
    static void SaveWithLaunchFacts(const SavedPairs& pairs);
};

}  // namespace ombrelo
