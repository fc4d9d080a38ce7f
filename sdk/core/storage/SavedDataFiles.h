/// The three files in which the saved data lives: their format, the order of trust, and the write that checks the new
/// text before it lets go of the old.
#pragma once

#include <array>
#include <optional>

#include "sdk/core/storage/SavedPairs.h"

namespace ombrelo {

class SavedDataFiles {
public:
    static constexpr const char* SAVED_DATA_FILE = "saved_data.json";
    static constexpr const char* SAVED_DATA_FILE_TEMP = "saved_data_temp.json";
    static constexpr const char* SAVED_DATA_FILE_BACKUP = "saved_data_backup.json";
    static constexpr std::array IN_ORDER_OF_TRUST{SAVED_DATA_FILE, SAVED_DATA_FILE_TEMP, SAVED_DATA_FILE_BACKUP};

    /// How many errors of one session are reported to the studio.
    static constexpr int ERROR_LIMIT = 5;

    static void BeginSession() { s_errorCounter = 0; }

    static bool AnyExists(const std::string& folder);

    /// The first copy in the folder that can be read.
    static std::optional<SavedDataParserPairs> GetSavedData(const std::string& folder);

    /// Nothing for a file that is missing, or that is damaged, which is reported.
    static std::optional<SavedDataParserPairs> ReadSavedData(const std::string& path);

    /// Queues the write and returns at once. A failure is logged, and leaves the old files whole.
    static void SaveToFile(std::vector<SavedDataParserPair> pairs, std::string folder);

    static void DeleteAll(const std::string& folder);

private:
    static void Write(const std::string& text, const std::string& folder);
    static bool IsJsonFileValid(const std::string& path);

    /// From any thread.
    static void SendError(const std::string& message);

    static inline int s_errorCounter = 0;
};

}  // namespace ombrelo
