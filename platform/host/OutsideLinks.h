/// Opens web links outside the application. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class OutsideLinks {
public:
    /// The window host's way to the device's browser. Without one, links are only recorded.
    static inline bool (*browser)(const std::string& url) = nullptr;

    /// Takes only `http` and `https` addresses; false, with a warning, if nothing was opened.
    static bool Open(std::string_view link);

    /// Those opened so far, oldest first.
    static const std::vector<std::string>& Opened() { return s_opened; }

private:
    static inline std::vector<std::string> s_opened;
};

}  // namespace engine
