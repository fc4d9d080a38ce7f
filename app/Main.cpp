/*
 * Starts the game in a window, with at most one link from the command line.
 */
#include <cstdlib>

#include "app/Game.h"
#include "platform/host/WindowHost.h"

int main(int argc, char** argv) {
    // The callbacks in `program` write into this object, so it is declared first and outlives
    // them. The lambda reads it after they have run.
    app::GameOptions options;
    const app::Program program{"boughstead", "[LINK]", "Build a house up a tree and play with the animals who move in.",
                               options.Options()};

    return app::RunProgram(program, argc, argv, [&options](const std::vector<std::string>& links) {
        if (links.size() > 1) throw app::UsageError("give at most one link; see --help");
        if (!links.empty()) engine::Application::link = links.front();

        const app::Game game(options);
        engine::WindowHost host(options.fullscreen);
        game.Start(host);
        host.Run();
        return EXIT_SUCCESS;
    });
}
