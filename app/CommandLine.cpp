/*
 * Turns the words of a command line into calls on a program's options and hands the rest to the
 * program itself. `GameOptions::Options` builds a table whose callbacks write into the object's
 * fields; `RunProgram` walks `argv` once, finds an option in its table and applies it on the spot,
 * so a later one overrides an earlier one. Errors travel as exceptions to the one handler at the
 * end, which turns them into a message and an exit code.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cstdio>

#include <fmt/core.h>

#include "platform/base/Strings.h"

namespace app {

namespace {

constexpr int MIN_WINDOW_SIDE = 64;
constexpr int MAX_WINDOW_SIDE = 8192;
constexpr int EXIT_USAGE = 2;

void PrintHelp(const Program& program) {
    fmt::print("Usage: {} [options] {}\n{}\n\n", program.name, program.arguments, program.summary);
    const auto row = [](const std::string& option, const std::string& help) {
        fmt::print("  {:<18}{}\n", option, help);
    };
    for (const Option& option : program.options) row(option.name + ' ' + option.valueName, option.help);
    row("--help", "show this text");
    row("--version", "show the version");
}

}  // namespace

std::vector<Option> GameOptions::Options() {
    return {
        {"--data-dir", "DIR", "keep the saved game in DIR", [this](const auto& value) { dataFolder = value; }},
        {"--settings", "FILE", "read settings from a JSON file", [this](const auto& value) { settingsFile = value; }},
        {"--window", "WxH", "the window's size, 1280x720 unless set",
         [this](const auto& value) { std::tie(width, height) = ParseWindowSize(value); }},
        {"--fullscreen", "", "fill the screen", [this](const auto&) { fullscreen = true; }},
        {"--verbose", "", "log more than warnings and errors", [this](const auto&) { verbose = true; }},
    };
}

std::pair<int, int> ParseWindowSize(const std::string& text) {
    const std::vector<std::string> sides = engine::Split(text, 'x');
    // What is no number becomes 0, which is under the minimum, so it ends in the same error as a
    // side that is too small. The count below catches "1280", whose one part is both front and
    // back, and "1280x720x1".
    const int width = engine::ParseNumber<int>(sides.front()).value_or(0);
    const int height = engine::ParseNumber<int>(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < MIN_WINDOW_SIDE || std::max(width, height) > MAX_WINDOW_SIDE) {
        throw UsageError(fmt::format("\"{}\" is no window size; write it as 1280x720, each side from {} to {}", text,
                                     MIN_WINDOW_SIDE, MAX_WINDOW_SIDE));
    }
    return {width, height};
}

int RunProgram(const Program& program, int argc, char** argv,
               const std::function<int(const std::vector<std::string>&)>& run) {
    try {
        std::vector<std::string> arguments;
        for (int i = 1; i < argc; ++i) {
            const std::string word = argv[i];
            if (word == "--help" || word == "--version") {
                word == "--help" ? PrintHelp(program) : fmt::print("{} {}\n", program.name, GAME_VERSION);
                return EXIT_SUCCESS;
            }
            if (!word.starts_with('-') || word == "-") {
                arguments.push_back(word);
                continue;
            }
            // Names are compared whole, so "--window=1280x720" is unknown: the value has to be the
            // next word.
            const auto option = std::ranges::find(program.options, word, &Option::name);
            if (option == program.options.end()) throw UsageError(fmt::format("unknown option {}; see --help", word));
            const bool takesValue = !option->valueName.empty();
            // Steps onto the value, which the loop then passes over. The end of `argv` is tested
            // before the word is read, and an empty value counts as missing.
            if (takesValue && (++i == argc || !*argv[i])) {
                throw UsageError(fmt::format("{} needs its {}", word, option->valueName));
            }
            option->apply(takesValue ? argv[i] : "");
        }
        // Set before `run`, so that an `app_version` in the settings file can still replace it.
        engine::Application::version = GAME_VERSION;
        return run(arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.name, error.what());
        return dynamic_cast<const UsageError*>(&error) ? EXIT_USAGE : EXIT_FAILURE;
    }
}

}  // namespace app
