/*
 * Produces trouble through the operating system: forked processes, a limit on file size and folder
 * permissions. Each object causes its mishap in the constructor and undoes it in the destructor,
 * so its scope sets how long the trouble lasts.
 */
#include "tests/support/Mishaps.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <utility>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Workers.h"

namespace test {

namespace {

constexpr uid_t NOBODY = 65534;

pid_t Fork() {
    // Output still buffered at the fork would be copied, and printed by both processes.
    std::fflush(nullptr);
    const pid_t id = fork();
    if (id < 0) throw std::runtime_error("Cannot start a process");
    return id;
}

}  // namespace

ChildProcess::ChildProcess(const std::function<void()>& body) : m_id(Fork()) {
    if (m_id != 0) return;
    const bool ran = engine::Guarded(body);
    engine::Workers::WaitForAll();
    std::fflush(nullptr);
    // The child must not return into the test. _exit skips the destructors too, so the fixture's
    // copy does not delete the folder that the parent still uses.
    _exit(ran && !testing::Test::HasFailure() ? EXIT_SUCCESS : EXIT_FAILURE);
}

ChildProcess::~ChildProcess() {
    if (m_id == 0) return;
    Signal(SIGKILL);
    waitpid(m_id, nullptr, 0);
}

bool ChildProcess::Succeeded() {
    int status = -1;
    // Clearing the id first keeps the destructor from signalling a process that has already been
    // waited for.
    return m_id != 0 && waitpid(std::exchange(m_id, 0), &status, 0) > 0 && status == 0;
}

void ChildProcess::Signal(int signal) const {
    if (m_id != 0) kill(m_id, signal);
}

FullDisk::FullDisk(std::size_t bytes) {
    // By default this signal ends the process; ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_before);
    const rlimit limit{bytes, m_before.rlim_max};
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &m_before);
}

ReadOnlyFolder::ReadOnlyFolder(std::string path) : m_path(std::move(path)), m_user(geteuid()) {
    // A folder from mkdtemp is open to its owner alone, so NOBODY could not even reach the path
    // inside it.
    chmod(std::filesystem::path(m_path).parent_path().c_str(), 0755);
    chmod(m_path.c_str(), 0555);
    EXPECT_TRUE(m_user != 0 || seteuid(NOBODY) == 0);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    // The user comes back first, since NOBODY may not change the mode of a folder owned by root.
    EXPECT_EQ(seteuid(m_user), 0);
    chmod(m_path.c_str(), 0755);
}

}  // namespace test
