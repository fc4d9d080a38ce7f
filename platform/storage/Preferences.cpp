/*
 * Keeps all preferences in one map in memory, which the first call of any method loads from the
 * engine's JSON file. Reads and changes touch only that map, so a change that no `Save` follows
 * ends with the process. `Save` hands the queue a copy, which later changes do not reach.
 */
#include "platform/storage/Preferences.h"

#include <map>

#include "platform/storage/EngineFiles.h"

namespace engine {

namespace {

using Values = std::map<std::string, std::string, std::less<>>;

constexpr const char* FILE_NAME = "preferences.json";

Values& Store() {
    static Values values = LoadEngineFile<Values>(FILE_NAME);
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
    SaveEngineFile(FILE_NAME, Store());
}

}  // namespace engine
