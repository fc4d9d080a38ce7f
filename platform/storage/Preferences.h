/// The preference store: texts by key, read from the data folder on first use. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Puts the store on the `SaveQueue` and returns at once. A failure is logged.
    static void Save();
};

}  // namespace engine
