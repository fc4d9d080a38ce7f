/// Built-in texts by their resource path. Templates, sprites and sounds each have a handle of their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    /// A file below the assets' `texts/`, whose ".json" or ".txt" may be left off; nothing if there is none.
    static std::optional<std::string> LoadText(std::string_view path);
};

}  // namespace engine
