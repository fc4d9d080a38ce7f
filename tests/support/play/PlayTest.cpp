/*
 * Lets a test play the game by script and then look at its objects and sounds. Start prepares the
 * saved data, starts the game on the headless host and loads the scene; after that, Play hands
 * each line of a script to the player. The base class has already chosen the data folder when the
 * game is made with it.
 */
#include "tests/support/play/PlayTest.h"

#include "platform/base/Strings.h"
#include "platform/scene/Scenes.h"
#include "sdk/core/storage/SavedData.h"
#include "tools/playtest/Script.h"
#include "tools/playtest/Sight.h"

namespace test {

using namespace engine;
using ombrelo::SavedData;

namespace {

/// Long enough for the house to be restored and for test ads to load.
constexpr float SETTLING_SECONDS = 1.5f;

}  // namespace

PlayTest::PlayTest() : m_game({.dataFolder = Application::dataFolder}) {
    Audio::OnPlay.Subscribe(this, [this](AudioClip clip) { m_heard.push_back(clip.Path()); });
}

void PlayTest::Start(const std::map<std::string, std::string>& saved, std::string_view scene) {
    // Saved before the game starts, so that it meets these values like those of an earlier
    // session.
    if (!saved.empty()) {
        SavedData::Init();
        for (const auto& [key, value] : saved) SavedData::SetString(key, value);
        SavedData::Save();
    }
    m_game.Start(m_host);
    Scenes::Load(scene);
    m_player.Wait(SETTLING_SECONDS);
}

void PlayTest::Play(std::string_view script) {
    // Semicolons become line ends first, so a command cannot contain one.
    for (const std::string& line : Split(ReplaceAll(script, ";", "\n"), '\n')) {
        try {
            tools::RunLine(m_player, line);
        } catch (const std::exception& failure) {
            // Puts the failing command in front of the message, since a script may hold many.
            throw std::runtime_error(std::string(Trim(line)) + ": " + failure.what());
        }
    }
}

Object& PlayTest::Named(std::string_view name) {
    const std::vector<Object*> found = tools::FindObjects(name);
    if (found.empty()) throw std::runtime_error("There is no " + std::string(name));
    // If several objects match, the first one found is taken.
    return *found.front();
}

int PlayTest::TimesHeard(std::string_view part) const {
    return int(std::ranges::count_if(m_heard, [part](const std::string& path) { return Contains(path, part); }));
}

}  // namespace test
