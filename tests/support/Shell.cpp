/*
 * Runs a command through a pipe and gathers its standard output.
 */
#include "tests/support/Shell.h"

#include <cstdio>

#include <gtest/gtest.h>

#include "platform/base/Application.h"

namespace test {

std::string Shell(const std::string& command) {
    std::FILE* pipe = popen(("cd '" + engine::Application::dataFolder + "' && " + command).c_str(), "r");
    std::string printed;
    for (int byte; pipe && (byte = std::fgetc(pipe)) != EOF;) printed += char(byte);
    // pclose waits for the command and returns its status; whatever was printed is returned even
    // on failure.
    EXPECT_TRUE(pipe && pclose(pipe) == 0) << command;
    return printed;
}

}  // namespace test
