#include "platform/java/tools/ToolsStore.h"

#include "platform/base/JsonRecord.h"
#include "platform/base/Random.h"
#include "platform/storage/EngineFiles.h"

namespace engine {

namespace {

constexpr const char* FILE_NAME = "native_store.json";

std::string RandomId() {
    std::string id = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
    constexpr std::string_view DIGITS = "0123456789abcdef";
    for (char& place : id) {
        if (place == 'x') place = Random::Pick(DIGITS);
    }
    return id;
}

}  // namespace

std::string ToolsStore::Get(const std::string& key, const std::string& fallback) {
    const std::lock_guard lock(m_mutex);
    const auto found = Loaded().values.find(key);
    return found == Loaded().values.end() ? fallback : found->second;
}

void ToolsStore::Put(const std::string& key, const std::optional<std::string>& value, std::function<void()> onSaved) {
    const std::lock_guard lock(m_mutex);
    if (value) {
        Loaded().values[key] = *value;
    } else {
        Loaded().values.erase(key);
    }
    Save(std::move(onSaved));
}

std::string ToolsStore::AppSetId() {
    const std::lock_guard lock(m_mutex);
    if (Loaded().app_set_id.empty()) {
        Loaded().app_set_id = RandomId();
        Save({});
    }
    return Loaded().app_set_id;
}

ToolsStore::Content& ToolsStore::Loaded() {
    if (!m_content) m_content = LoadEngineFile<Content>(FILE_NAME);
    return *m_content;
}

void ToolsStore::Save(std::function<void()> onSaved) {
    SaveEngineFile(FILE_NAME, Loaded(), std::move(onSaved));
}

}  // namespace engine
