/// An open file of the operating system, for the platform layer's own use.
#pragma once

#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

// Call it straight after the call that failed: any later system call, even a `close` in a
// destructor, may overwrite `errno`.
inline std::error_code LastSystemError() {
    return {errno, std::generic_category()};
}

// Owns the number it opened, so copying is ruled out: two owners would close it twice.
class Descriptor {
public:
    // The mode counts only when `flags` has `O_CREAT`.
    Descriptor(const std::string& path, int flags) : m_number(open(path.c_str(), flags | O_CLOEXEC, OWNER_ONLY)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(m_number);
    }

    bool IsOpen() const { return m_number >= 0; }
    int Number() const { return m_number; }

    /// All of `bytes`, or tells why not.
    [[nodiscard]] std::error_code Write(std::string_view bytes) const {
        // One `write` may take just part: if 4 of 10 bytes go, the next round offers the other 6.
        // After an interruption the same bytes are offered again.
        while (!bytes.empty()) {
            const ssize_t written = write(m_number, bytes.data(), bytes.size());
            if (written >= 0) {
                bytes.remove_prefix(std::size_t(written));
            } else if (errno != EINTR) {
                return LastSystemError();
            }
        }
        return {};
    }

private:
    static constexpr mode_t OWNER_ONLY = 0600;

    int m_number;
};

}  // namespace engine
