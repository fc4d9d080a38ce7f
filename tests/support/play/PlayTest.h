/// The fixture of tests that play the whole game, as a journey does, and look inside it.
#pragma once

#include <map>

#include "app/Game.h"
#include "tests/support/EngineTest.h"
#include "tools/playtest/Player.h"

namespace test {

class PlayTest : public EngineTest {
protected:
    PlayTest();

    /// Starts the game on these saved keys, goes to the scene and lets it settle.
    void Start(const std::map<std::string, std::string>& saved = {}, std::string_view scene = "3_Map");

    /// Playtest commands, one a line or parted by ";". One that fails throws, which ends the case.
    void Play(std::string_view script);

    /// The object that a script means by that name. Throws if there is none.
    static engine::Object& Named(std::string_view name);

    template <class T>
    static T& Named(std::string_view name) {
        return Named(name).Require<T>();
    }

    engine::HeadlessHost& Host() { return m_host; }

    /// How often a sound whose path contains `part` has begun.
    int TimesHeard(std::string_view part) const;

private:
    std::vector<std::string> m_heard;  // first, since the game is still heard as the host closes it
    app::Game m_game;
    engine::HeadlessHost m_host;
    tools::Player m_player{m_host};
};

}  // namespace test
