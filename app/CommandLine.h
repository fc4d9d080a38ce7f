/// The options that the game and its tools have in common.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Application.h"

namespace app {

/// A start that fails for a bad option or settings file.
struct UsageError : engine::StartError {
    using StartError::StartError;
};

struct Option {
    std::string name;       // "--window"
    std::string valueName;  // "WxH"; empty for a switch
    std::string help;
    std::function<void(const std::string& value)> apply;
};

struct GameOptions {
    std::string dataFolder;    // empty: the player's own
    std::string settingsFile;  // empty: the built-in settings
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool verbose = false;

    /// The options that fill these fields. They refer to this object.
    std::vector<Option> Options();
};

struct Program {
    std::string name;
    std::string arguments;  // as the usage line shows them
    std::string summary;
    std::vector<Option> options;
};

/// "1280x720" as its two numbers. Throws `UsageError`.
std::pair<int, int> ParseWindowSize(const std::string& text);

/// Applies the options, answers `--help` and `--version`, and calls `run` with the arguments that are no options.
/// What fails to start ends as one line on standard error: exit code 2 for a `UsageError`, 1 for anything else.
int RunProgram(const Program& program, int argc, char** argv,
               const std::function<int(const std::vector<std::string>&)>& run);

}  // namespace app
