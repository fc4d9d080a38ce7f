/// What the tools library keeps on the device: a file beside the preference store, read on first use. Any thread.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

class ToolsStore {
public:
    std::string Get(const std::string& key, const std::string& fallback);

    /// No value removes the key. The change counts at once; `onSaved` is called on a worker if it reaches the disk.
    void Put(const std::string& key, const std::optional<std::string>& value, std::function<void()> onSaved = {});

    /// Made on the first call of an installation, which must come from the main thread.
    std::string AppSetId();

private:
    struct Content {
        std::string app_set_id;
        std::map<std::string, std::string> values;

        void Fields(auto& f) {
            f("app_set_id", app_set_id);
            f("values", values);
        }
    };

    // These two need the lock.
    Content& Loaded();
    void Save(std::function<void()> onSaved);

    std::mutex m_mutex;
    std::optional<Content> m_content;
};

}  // namespace engine
