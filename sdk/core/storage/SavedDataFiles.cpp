#include "sdk/core/storage/SavedDataFiles.h"

#include <algorithm>

#include "platform/base/JsonRecord.h"
#include "platform/base/ReadFile.h"
#include "platform/base/Strings.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/Files.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/core/util/SystemUtils.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr std::size_t PADDED_CHARACTERS = 100'000;

bool IsControl(unsigned char byte) {
    return byte < ' ';
}

bool BeginsCharacter(unsigned char byte) {
    return (byte & 0xc0) != 0x80;
}

/// What `SetJSON` makes of a plain JSON object: every quote has a backslash, and every backslash a quote.
bool IsEscapedObject(const std::string& value) {
    return value.starts_with('{') && std::ranges::none_of(value, IsControl) &&
           ReplaceAll(value, R"(\")", "").find_first_of(R"(\")") == std::string::npos;
}

/// An escaped object stands in the file as it is and so comes back unescaped, which `GetJSON` takes just as well.
/// Everything else comes back as it was stored.
std::string QuoteValue(const std::string& value) {
    return Json(IsEscapedObject(value) ? ReplaceAll(value, R"(\")", "\"") : value).Dump();
}

std::string GenerateJSON(const std::vector<SavedDataParserPair>& pairs) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : pairs) {
        entries.push_back(
            fmt::format("\n\t\t{{\n\t\t\t\"k\":{},\n\t\t\t\"v\":{}\n\t\t}}", Json(key).Dump(), QuoteValue(value)));
    }
    return "{\n\t\"pairs\":[" + Join(entries, ",") + "\n\t]\n}";
}

std::string AddPadding(std::string text) {
    const auto characters = std::size_t(std::ranges::count_if(text, BeginsCharacter));
    if (characters < PADDED_CHARACTERS) text += '\n' + std::string(PADDED_CHARACTERS - characters - 1, ' ');
    return text;
}

/// Throws `JsonError`.
SavedDataParserPairs Parse(const std::string& path) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw JsonError("the file cannot be opened");
    return FromJson<SavedDataParserPairs>(*text);
}

bool Succeeded(std::error_code error, const std::string& path) {
    if (error) Log::Error("SavedData::SaveToFile: Failed to write {}: {}", path, error.message());
    return !error;
}

}  // namespace

bool SavedDataFiles::AnyExists(const std::string& folder) {
    return std::ranges::any_of(IN_ORDER_OF_TRUST, [&](const char* name) { return FileExists(folder + '/' + name); });
}

std::optional<SavedDataParserPairs> SavedDataFiles::GetSavedData(const std::string& folder) {
    for (const char* name : IN_ORDER_OF_TRUST) {
        if (auto record = ReadSavedData(folder + '/' + name)) return record;
    }
    return std::nullopt;
}

std::optional<SavedDataParserPairs> SavedDataFiles::ReadSavedData(const std::string& path) {
    if (!FileExists(path)) return std::nullopt;
    try {
        return Parse(path);
    } catch (const JsonError& error) {
        SendError(fmt::format("SavedData::GetSavedData: Failed To read {} {}", path, error.what()));
        return std::nullopt;
    }
}

void SavedDataFiles::SaveToFile(std::vector<SavedDataParserPair> pairs, std::string folder) {
    SaveQueue().Queue(
        [pairs = std::move(pairs), folder = std::move(folder)] { Write(AddPadding(GenerateJSON(pairs)), folder); });
}

void SavedDataFiles::Write(const std::string& text, const std::string& folder) {
    const std::string main = folder + '/' + SAVED_DATA_FILE;
    const std::string temporary = folder + '/' + SAVED_DATA_FILE_TEMP;
    const std::string backup = folder + '/' + SAVED_DATA_FILE_BACKUP;

    if (!Succeeded(ReplaceFile(temporary, text), temporary) || !IsJsonFileValid(temporary)) return;
    if (const std::optional<std::string> previous = ReadFile(main)) {
        // Copied, not renamed, so that there is never a moment without a main file. The new text counts for more than
        // the backup, so it moves in even if there was no room for that.
        Succeeded(ReplaceFile(backup, *previous), backup);
        Succeeded(RenameFile(temporary, main), main);
    } else {
        Succeeded(ReplaceFile(main, text), main);
    }
}

bool SavedDataFiles::IsJsonFileValid(const std::string& path) {
    try {
        if (!FileExists(path)) throw JsonError("saved data doesn't exists");
        Parse(path);
        return true;
    } catch (const JsonError& error) {
        SendError(fmt::format("SavedData::IsJsonFileValid: {}", error.what()));
        return false;
    }
}

void SavedDataFiles::DeleteAll(const std::string& folder) {
    for (const char* name : IN_ORDER_OF_TRUST) {
        const std::string path = folder + '/' + name;
        if (!FileExists(path)) continue;
        Log::Info("Data cleared from {}", name);
        if (const auto error = DeleteFile(path))
            Log::Error("SavedData: Failed to delete {}: {}", path, error.message());
    }
}

void SavedDataFiles::SendError(const std::string& message) {
    if (!MainThread::IsCurrent()) return MainThread::Post([message] { SendError(message); });

    Log::Warning(message);
    if (s_errorCounter >= ERROR_LIMIT) return;
    ++s_errorCounter;
    const NamedValues query{{"title", "test"},
                            {"bundle_id", SystemUtils::GetBundleID()},
                            {"param1", "saved_data_error_v2"},
                            {"param2", "error_message"},
                            {"event_data", message}};
    WebRequest::Get(SdkSettings::current.web_api_url + "/v3/insert/temp_event?" + JoinQuery(query));
}

}  // namespace ombrelo
