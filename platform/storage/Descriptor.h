/// An open file of the operating system, for the storage layer's own use.
#pragma once

#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

inline std::error_code LastSystemError() {
    return {errno, std::generic_category()};
}

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : m_number(open(path.c_str(), flags | O_CLOEXEC, OWNER_ONLY)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(m_number);
    }

    bool IsOpen() const { return m_number >= 0; }
    int Number() const { return m_number; }

private:
    static constexpr mode_t OWNER_ONLY = 0600;

    int m_number;
};

}  // namespace engine
