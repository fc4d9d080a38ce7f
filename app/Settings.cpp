/*
 * Lays the values of a JSON file over the settings that the program already holds. One list of
 * fields serves twice, first to collect the known keys and then to read the values, so the two
 * cannot drift apart.
 */
#include "app/Settings.h"

#include <set>

#include "app/CommandLine.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"
#include "platform/base/ReadFile.h"
#include "platform/net/WebRequest.h"
#include "sdk/core/SdkSettings.h"

namespace app {

using namespace engine;

namespace {

/// Its fields are the very values that the settings stand for.
struct Settings {
    void Fields(auto& f) {
        f("bundle_id", Application::identifier);
        f("app_version", Application::version);
        f("ca_file", Network::caFile);
        ombrelo::SdkSettings::current.Fields(f);
    }
};

}  // namespace

void ApplySettingsFile(const std::string& path) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw UsageError(fmt::format("cannot read the settings file {}", path));

    Settings settings;
    std::set<std::string> known;
    // Takes the names alone and leaves the values as they are.
    const auto collect = [&known](const char* key, auto&) { known.insert(key); };
    settings.Fields(collect);
    try {
        const Json json = Json::Parse(*text);
        // The keys are checked before a value is written, so one misspelt key leaves the settings
        // untouched.
        for (const auto& [key, value] : json.AsObject()) {
            if (!known.contains(key)) throw JsonError("unknown key " + Json(key).Dump());
        }
        ReadJsonValue(json, settings);
    } catch (const JsonError& error) {
        throw UsageError(fmt::format("the settings file {} is not usable: {}", path, error.what()));
    }
}

}  // namespace app
