/// Loads a skeleton or an animator from the baked assets, once.
#pragma once

#include <map>
#include <stdexcept>

#include "platform/base/Application.h"
#include "platform/base/Json.h"
#include "platform/base/ReadFile.h"

namespace engine {

/// What `read` makes of `<folder>/<path>.json`; it lives as long as the process. Throws if there is no such file.
template <class Data, class Read>
const Data& LoadBaked(std::string_view folder, std::string_view path, Read read) {
    static std::map<std::string, Data, std::less<>> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

    const std::string file = std::string(folder) + '/' + std::string(path) + ".json";
    const std::optional<std::string> text = ReadFile(Application::AssetPath(file));
    if (!text) throw std::runtime_error("There is no asset " + file);
    return loaded.emplace(path, read(Json::Parse(*text))).first->second;
}

}  // namespace engine
