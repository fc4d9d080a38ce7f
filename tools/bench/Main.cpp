/*
 * Benchmarks the game without a window, in a temporary data folder. Run times the start up to the
 * first picture, then measures three sizes of house in one process, smallest first, and prints a
 * row for each. Selected figures are then held against budgets, and the exit code tells whether
 * they all fit.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>
#include <sys/resource.h>

#include "app/Game.h"
#include "tools/bench/Measure.h"

namespace {

namespace fs = std::filesystem;

/// The benchmark replaces the house, so it never runs on a player's data.
struct ScratchFolder {
    std::string path = fs::temp_directory_path() / "boughstead-bench-XXXXXX";

    ScratchFolder() {
        // Overwrites the six X in place with a unique ending, so path names the real folder from
        // here on.
        if (!mkdtemp(path.data())) throw engine::StartError("cannot make the folder " + path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // The overload with an error code does not throw for a file system error, which would end
        // the program if it left a destructor.
        fs::remove_all(path, ignored);
    }
};

tools::Costs MeasureAndPrint(engine::HeadlessHost& host, int plankCount) {
    const tools::Costs c = tools::Measure(host, plankCount);
    fmt::print("{:9} {:9} {:10.3f} {:7.3f} {:9.3f} {:10.2f} {:7.2f} {:9.2f} {:8.1f} {:7} {:7.2f}\n", c.planks,
               c.platforms, c.frameP50, c.frameP99, c.frameProcessorP99, c.drawnP50, c.drawnP99, c.drawnProcessorP50,
               c.restore, c.restoreFrames, c.save);
    // Brings the row out as soon as it is measured, even when the output goes to a pipe.
    std::fflush(stdout);
    return c;
}

// Prints the line whether or not the budget holds. A value equal to its budget passes.
bool Holds(std::string_view what, double value, double budget) {
    fmt::print("{:<40} {:6.2f} of {:<4} {}\n", what, value, budget, value <= budget ? "ok" : "OVER");
    return value <= budget;
}

double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kibibytes, so 262144 becomes 256.
    return double(usage.ru_maxrss) / 1024;
}

int Run() {
    // Taken before the game is constructed, so that its construction counts towards the first
    // picture.
    const auto start = std::chrono::steady_clock::now();
    // Declared before the game and the host, and therefore removed after both are gone.
    const ScratchFolder folder;
    const app::Game game({.dataFolder = folder.path});
    engine::HeadlessHost host;
    game.Start(host);
    host.Frame();
    host.Draw();
    const std::chrono::duration<double, std::milli> firstPicture = std::chrono::steady_clock::now() - start;

    fmt::print("Milliseconds at 1280x720; \"own\" is processor time, all threads together, for a busy machine.\n");
    fmt::print(
        "furnished platforms  frame p50     p99  own p99   drawn p50     p99   own p50  restore  frames    save\n");
    const tools::Costs small = MeasureAndPrint(host, 10);
    const tools::Costs medium = MeasureAndPrint(host, 100);
    // The peak belongs to the whole process and never falls, so it has to be read before the house
    // of 1000 raises it.
    const double peakMemory = PeakMebibytes();
    const tools::Costs large = MeasureAndPrint(host, 1000);

    bool held = Holds("frame p99 at 100", medium.frameP99, 1);
    // With &= each check still runs and prints after an earlier one has failed; && would skip it.
    held &= Holds("frame p99 at 1000", large.frameP99, 4);
    held &= Holds("drawn p50 at 1000", large.drawnP50, 16);
    // Compares two sizes on the same machine: 6 ms at 10 planks allows 9 ms at 1000.
    held &= Holds("drawn p50 at 1000, over that at 10", large.drawnP50 / small.drawnP50, 1.5);
    held &= Holds("start to first picture", firstPicture.count(), 500);
    held &= Holds("peak MiB up to 100", peakMemory, 256);
    fmt::print("{:<40} {:6.2f}\n", "peak MiB at 1000", PeakMebibytes());
    return held ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    const app::Program program{"boughstead-bench", "",
                               "Measures houses of 10, 100 and 1000 furnished planks, with all nine animals. Fails if "
                               "one is over its budget."};
    return app::RunProgram(program, argc, argv, [](const std::vector<std::string>& arguments) {
        if (!arguments.empty()) throw app::UsageError("it takes no arguments; see --help");
        return Run();
    });
}
