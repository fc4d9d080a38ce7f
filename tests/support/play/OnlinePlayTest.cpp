/*
 * Adds the local services to the played game and lets a test edit the files they answer with. The
 * base fixture has to come first, as it makes the data folder that holds them.
 */
#include "tests/support/play/OnlinePlayTest.h"

#include "app/Settings.h"
#include "platform/base/ReadFile.h"
#include "platform/storage/Files.h"

namespace test {

using namespace engine;

namespace {

std::string ServedPath(std::string_view file) {
    return Application::DataPath("services/").append(file);
}

}  // namespace

OnlinePlayTest::OnlinePlayTest() : web(Application::DataPath("services")) {
    app::ApplySettingsFile(ServedPath("settings.json"));
}

void OnlinePlayTest::ChangeServed(std::string_view file, const std::function<void(Json&)>& change) {
    Json json = Json::Parse(ReadFile(ServedPath(file)).value());
    change(json);
    ASSERT_FALSE(ReplaceFile(ServedPath(file), json.Dump()));
}

void OnlinePlayTest::ServeSettings(std::initializer_list<std::pair<std::string, Json>> settings) {
    ChangeServed("app_config.json", [&](Json& config) {
        // Works on a copy of the settings and puts it back whole, so keys that are not named keep
        // their values.
        Json changed = config["settings"];
        for (const auto& [key, value] : settings) changed.Set(key, value);
        config.Set("settings", changed);
    });
}

}  // namespace test
