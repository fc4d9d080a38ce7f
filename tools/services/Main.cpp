/*
 * Runs the services for one folder until a signal ends them. It checks the arguments, blocks the
 * ending signals, starts the services, prints their credentials and then sleeps until one of those
 * signals arrives.
 */
#include <csignal>
#include <cstdlib>

#include <fmt/core.h>

#include "tools/services/Services.h"

namespace {

constexpr int EXIT_USAGE = 2;
constexpr const char* USAGE =
    "usage: boughstead-services --dir DIR\n"
    "Stands in for the studio's web services until it is ended. Start the game with --settings DIR/settings.json.\n";

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 2 || arguments[0] != "--dir") {
        const bool asked = arguments.size() == 1 && arguments[0] == "--help";
        fmt::print(asked ? stdout : stderr, USAGE);
        return asked ? EXIT_SUCCESS : EXIT_USAGE;
    }

    // Blocked before there are other threads, so that none of those takes them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, signal);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    try {
        const tools::Services services(arguments[1]);
        for (const auto& [name, value] : services.Credentials().AsObject())
            fmt::print("{}: {}\n", name, value.AsString());
        // Output to a pipe or file is buffered, and without this the credentials would stay in the
        // buffer while the program waits.
        std::fflush(stdout);
        int signal = 0;
        // Takes the blocked signal as a value instead of being killed by it, so `services` is
        // destroyed in the normal way on return.
        sigwait(&endings, &signal);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "boughstead-services: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
