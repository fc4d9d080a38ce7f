/// Other processes, and disks that let a test down, even one that runs as root.
#pragma once

#include <functional>
#include <string>

#include <sys/resource.h>
#include <sys/types.h>

namespace test {

/// A copy of this process that runs `body`, waits for its workers and ends. The parent must have started no thread.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void()>& body);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Waits for its end. True if it ended by itself, with exit code 0 and no failed expectation.
    [[nodiscard]] bool Succeeded();

    void Signal(int signal) const;

private:
    pid_t m_id;
};

/// While it lives, a write is cut short and fails once its file holds `bytes`.
class FullDisk {
public:
    explicit FullDisk(std::size_t bytes);
    ~FullDisk();

private:
    rlimit m_before{};
};

/// While it lives, nothing can be made, renamed or deleted in the folder, and the process is not root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string path);
    ~ReadOnlyFolder();

private:
    std::string m_path;
    uid_t m_user;
};

}  // namespace test
