/*
 * Finds a built-in text by trying the path as given, then with ".json", then with ".txt", and
 * returns the first that can be read.
 */
#include "platform/scene/Resources.h"

#include <fmt/core.h>

#include "platform/base/Application.h"
#include "platform/base/ReadFile.h"

namespace engine {

std::optional<std::string> Resources::LoadText(std::string_view path) {
    for (const char* extension : {"", ".json", ".txt"}) {
        if (auto text = ReadFile(Application::AssetPath(fmt::format("texts/{}{}", path, extension)))) return text;
    }
    return std::nullopt;
}

}  // namespace engine
