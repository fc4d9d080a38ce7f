#include "platform/storage/Preferences.h"

#include <map>

#include "platform/base/Application.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/ReadFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace engine {

namespace {

using Values = std::map<std::string, std::string, std::less<>>;

constexpr const char* FILE_NAME = "/preferences.json";

std::string Folder() {
    return Application::DataPath(DataFolder::ENGINE_SUBFOLDER);
}

Values Load() {
    const std::string path = Folder() + FILE_NAME;
    if (!FileExists(path)) return {};
    try {
        return FromJson<Values>(ReadFile(path).value_or(""));
    } catch (const JsonError& error) {
        Log::Warning("The preferences in {} cannot be read: {}", path, error.what());
        return {};
    }
}

Values& Store() {
    static Values values = Load();
    return values;
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return Store().contains(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const auto found = Store().find(key);
    return found == Store().end() ? std::string(fallback) : found->second;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Store()[std::string(key)] = value;
}

void Preferences::DeleteKey(std::string_view key) {
    Store().erase(std::string(key));
}

void Preferences::DeleteAll() {
    Store().clear();
}

void Preferences::Save() {
    SaveQueue().Queue([folder = Folder(), values = Store()] {
        std::error_code error = CreateFolder(folder);
        if (!error) error = ReplaceFile(folder + FILE_NAME, ToJson(values));
        if (error) Log::Error("The preferences cannot be saved in {}: {}", folder, error.message());
    });
}

}  // namespace engine
