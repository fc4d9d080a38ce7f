#include "sdk/core/storage/SavedData.h"

#include <cmath>

#include "platform/base/Application.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/base/Time.h"
#include "platform/culture/Culture.h"
#include "platform/outside/firebase/Firebase.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "sdk/core/storage/SavedDataFiles.h"
#include "sdk/core/util/MathUtils.h"
#include "sdk/core/util/SystemUtils.h"
#include "sdk/core/util/TimeUtils.h"

namespace ombrelo {

using namespace engine;

namespace {

constexpr const char* PLAYER_ID = "player_id";
constexpr const char* SESSION_NUM = "session_num";
constexpr const char* TOTAL_PLAY_TIME = "total_play_time";
constexpr const char* FIRST_LAUNCH_TIMESTAMP = "first_launch_timestamp";
constexpr const char* FIRST_LAUNCH_VERSION_CODE = "first_launch_version_code";
constexpr const char* LAST_LAUNCH_VERSION_CODE = "last_launch_version_code";

// In the preference store only.
constexpr const char* DATA_PATH = "android_persistentDataPath";
constexpr const char* HAS_BACKUP = "PlayerPref_has_backup";

constexpr std::size_t PLAYER_ID_LENGTH = 16;
constexpr std::string_view PLAYER_ID_CHARACTERS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::optional<SavedPairs> s_pairs;
std::optional<double> s_timeSinceFirstModification;  // nothing while all is saved
double s_autosaveTimeout = 1;
bool s_autosaveEnabled = true;

void SetModified() {
    if (!s_timeSinceFirstModification) s_timeSinceFirstModification = 0;
}

void ReportRecovery(const char* cause) {
    Firebase::instance->LogEvent("saved_data_recovered", {{"error_cause", cause}});
}

/// Fills the pairs from the data folder, or else from where that was at the last start. True if a file was there.
bool LoadPairs() {
    std::vector<std::string> folders{Application::dataFolder};
    if (std::string previous = Preferences::GetString(DATA_PATH, folders[0]); previous != folders[0]) {
        ReportRecovery("data_path_changed");
        folders.push_back(std::move(previous));
    }
    Preferences::SetString(DATA_PATH, folders[0]);

    s_pairs.emplace();
    for (const std::string& folder : folders) {
        if (const auto record = SavedDataFiles::GetSavedData(folder)) {
            s_pairs = record->ToDictionary();
            break;
        }
    }
    return std::ranges::any_of(folders, SavedDataFiles::AnyExists);
}

std::string NewPlayerId() {
    std::string id = fmt::format("{:03}", DateTime::Now().millisecond);
    while (id.size() < PLAYER_ID_LENGTH) id += Random::Pick(PLAYER_ID_CHARACTERS);
    return id;
}

template <class Number>
std::optional<Number> NumberIn(const SavedPairs& pairs, const char* key) {
    const std::string* text = pairs.Find(key);
    return text ? ParseNumber<Number>(ReplaceAll(*text, ",", ".")) : std::nullopt;
}

}  // namespace

void SavedData::Init() {
    WaitForWrites();
    SavedDataFiles::BeginSession();
    const bool hadFiles = LoadPairs();
    const bool hasMirror = Preferences::GetString(HAS_BACKUP, "0") != "0";

    first_run = s_pairs->IsEmpty() && !hasMirror;
    first_run ? CreateNewData() : ResumeData();
    if (!hasMirror) {
        for (const auto& [key, value] : s_pairs->List()) Preferences::SetString(key, value);
    } else if (s_pairs->IsEmpty()) {
        ReportRecovery(hadFiles ? "file_parse_failed" : "file_does_not_exist");
    }

    SetInt(LAST_LAUNCH_VERSION_CODE, SystemUtils::ConvertVersionStringToCode(Application::version));
    Preferences::SetString(HAS_BACKUP, "1");
    Save();
    initialized = true;
}

void SavedData::CreateNewData() {
    Log::Info("SavedData doesn't exist, creating new.");
    player_id = NewPlayerId();
    session_num = 1;
    total_play_time = 0;
    first_launch_timestamp = Time::UnixTime();
    first_launch_version_code = SystemUtils::ConvertVersionStringToCode(Application::version);
    last_launch_version_code = first_launch_version_code;
}

void SavedData::ResumeData() {
    player_id = GetString(PLAYER_ID);
    session_num = std::min(GetInt(SESSION_NUM), std::numeric_limits<int>::max() - 1) + 1;
    total_play_time = GetInt(TOTAL_PLAY_TIME);
    first_launch_timestamp = GetDouble(FIRST_LAUNCH_TIMESTAMP);
    first_launch_version_code = GetInt(FIRST_LAUNCH_VERSION_CODE);
    last_launch_version_code = GetInt(LAST_LAUNCH_VERSION_CODE);
}

void SavedData::Update() {
    const double delta = TimeUtils::capped_unscaled_delta_time();
    total_play_time += delta;
    if (!s_timeSinceFirstModification) return;
    *s_timeSinceFirstModification += delta;
    if (s_autosaveEnabled && *s_timeSinceFirstModification >= s_autosaveTimeout) Save();
}

bool SavedData::HasKey(std::string_view key) {
    if (!initialized) Init();
    return (s_pairs && s_pairs->Find(key)) || Preferences::HasKey(key);
}

int SavedData::GetInt(std::string_view key, int default_val) {
    return ParseNumber<int>(GetString(key)).value_or(default_val);
}

double SavedData::GetDouble(std::string_view key, double default_val) {
    const std::string text = GetString(key);
    return text.empty() ? default_val : MathUtils::ParseDouble(text, default_val);
}

std::string SavedData::GetString(std::string_view key, std::string_view default_val) {
    const std::string* value = s_pairs ? s_pairs->Find(key) : nullptr;
    return value ? *value : Preferences::GetString(key, default_val);
}

std::string SavedData::GetJSON(std::string_view key, std::string_view default_val) {
    return ReplaceAll(GetString(key, default_val), R"(\")", "\"");
}

void SavedData::SetInt(std::string_view key, int val) {
    SetString(key, std::to_string(val));
}

void SavedData::SetDouble(std::string_view key, double val) {
    static const char* const separator = Culture::Current().HasDecimalComma() ? "," : ".";
    SetString(key, ReplaceAll(fmt::format("{:.15G}", val), ".", separator));
}

void SavedData::SetString(std::string_view key, std::string_view val) {
    if (!s_pairs) return;
    s_pairs->Set(key, val);
    Preferences::SetString(key, val);
    SetModified();
}

void SavedData::SetJSON(std::string_view key, std::string_view val) {
    SetString(key, ReplaceAll(val, "\"", R"(\")"));
}

void SavedData::DeleteKey(std::string_view key) {
    if (!s_pairs) return;
    s_pairs->Remove(key);
    Preferences::DeleteKey(key);
    SetModified();
}

bool SavedData::Save() {
    if (s_pairs) SaveWithLaunchFacts(*s_pairs);
    return s_pairs.has_value();
}

bool SavedData::Save(const SavedPairs& pairs) {
    const std::string* id = pairs.Find(PLAYER_ID);
    const auto session = NumberIn<int>(pairs, SESSION_NUM);
    const auto playTime = NumberIn<int>(pairs, TOTAL_PLAY_TIME);
    const auto firstLaunch = NumberIn<double>(pairs, FIRST_LAUNCH_TIMESTAMP);
    const auto firstVersion = NumberIn<int>(pairs, FIRST_LAUNCH_VERSION_CODE);
    if (!id || !session || !playTime || !firstLaunch || !firstVersion) {
        Log::Error("Failed parsing save parameters");
        Log::Error("Failed saving data.");
        return false;
    }

    player_id = *id;
    session_num = *session;
    total_play_time = *playTime;
    first_launch_timestamp = *firstLaunch;
    first_launch_version_code = *firstVersion;
    SaveWithLaunchFacts(pairs);
    return true;
}

void SavedData::SaveWithLaunchFacts(const SavedPairs& pairs) {
    SetString(PLAYER_ID, player_id);
    SetInt(SESSION_NUM, session_num);
    SetInt(TOTAL_PLAY_TIME, int(std::lrint(total_play_time)));  // halves go to the even neighbour
    SetDouble(FIRST_LAUNCH_TIMESTAMP, first_launch_timestamp);
    SetInt(FIRST_LAUNCH_VERSION_CODE, first_launch_version_code);

    // The file goes first, so that after a crash the mirror adds no key from a later save to it.
    SavedDataFiles::SaveToFile(pairs.List(), Application::dataFolder);
    Preferences::Save();
    s_timeSinceFirstModification.reset();
}

void SavedData::WaitForWrites() {
    SaveQueue().Wait();
}

void SavedData::Clear() {
    WaitForWrites();
    SavedDataFiles::DeleteAll(Application::dataFolder);
    Preferences::DeleteAll();
    Preferences::Save();
    if (s_pairs) s_pairs.emplace();
}

void SavedData::SetAutosaveTimeout(double seconds) {
    s_autosaveTimeout = seconds;
}

void SavedData::SetAutosaveState(bool enabled) {
    s_autosaveEnabled = enabled;
}

void SavedData::Export(std::string_view sub_folder) {
    SavedDataFiles::SaveToFile(s_pairs.value_or(SavedPairs()).List(), Application::DataPath(sub_folder));
}

std::optional<SavedDataParserPairs> SavedData::ReadSavedData(const std::string& path) {
    return SavedDataFiles::ReadSavedData(path);
}

}  // namespace ombrelo
