/*
 * Runs a playtest script against the game without a window. The options store their values in
 * locals of main, and the body passed to RunProgram reads them to set up the game, the host and
 * the player. It then plays one frame, runs the script and turns the result into an exit code.
 * Exceptions logged along the way fail the run even if the script passes.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include <fmt/core.h>

#include "app/Game.h"
#include "platform/base/Screen.h"
#include "platform/base/Strings.h"
#include "platform/scene/Scenes.h"
#include "tools/playtest/Script.h"

namespace {

template <class Number>
Number NumberOption(const std::string& value) {
    const auto number = engine::ParseNumber<Number>(value);
    // A bad value becomes a usage error that quotes the text.
    if (!number) throw app::UsageError(fmt::format("\"{}\" is not a number", value));
    return *number;
}

}  // namespace

int main(int argc, char** argv) {
    app::GameOptions options;
    std::uint64_t seed = 1;
    std::string scene;
    bool draws = false;

    app::Program program{"boughstead-playtest", "[LINK] SCRIPT",
                         "Plays the game without a window, from a script file or, for -, from standard input.",
                         options.Options()};
    program.options.push_back({"--seed", "N", "the seed of all chance, 1 unless set",
                               [&](const auto& value) { seed = NumberOption<std::uint64_t>(value); }});
    program.options.push_back(
        {"--scene", "NAME", "go straight to this scene", [&](const auto& value) { scene = value; }});
    program.options.push_back(
        {"--draw", "", "draw every frame, so that stats counts the drawing too", [&](const auto&) { draws = true; }});
    program.options.push_back({"--notch", "PIXELS", "give the screen a camera cut-out this deep",
                               [](const auto& value) { engine::Screen::SetNotch(NumberOption<unsigned>(value)); }});

    return app::RunProgram(program, argc, argv, [&](const std::vector<std::string>& arguments) {
        if (arguments.empty() || arguments.size() > 2) throw app::UsageError("give one script; see --help");
        // With two arguments the link comes first and the script last. The link is set before the
        // game starts, so it is there from the beginning.
        if (arguments.size() == 2) engine::Application::link = arguments.front();
        const std::string& path = arguments.back();
        std::ifstream file;
        if (path != "-") file.open(path);
        // Opening a directory as a file can succeed on Linux, hence the separate test. The script
        // is checked before the game is set up, so a wrong path fails early.
        if (path != "-" && (!file.is_open() || std::filesystem::is_directory(path))) {
            throw app::UsageError("cannot read the script " + path);
        }

        const app::Game game(options);
        engine::HeadlessHost host(seed);
        // Created before the game starts, because its constructor subscribes to the logs: messages
        // and exceptions of the start are then recorded too.
        tools::Player player(host);
        player.drawsFrames = draws;
        game.Start(host);
        if (!scene.empty()) {
            // Checked by name first, so a typing error gives a usage message.
            if (!engine::Scenes::Definition(scene)) throw app::UsageError("there is no scene " + scene);
            engine::Scenes::Load(scene);
        }
        // Gives the game, and a scene just asked for, one frame before the script's first line.
        player.Frames(1);

        const bool passed = tools::RunScript(player, path == "-" ? std::cin : file);
        host.Close();
        // Read after the host has closed, so an exception logged while closing still fails the
        // run.
        return passed && player.ExceptionCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
