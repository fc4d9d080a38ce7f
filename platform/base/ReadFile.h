/// Reading a file whole. Writing one is the storage layer's job.
#pragma once

#include <optional>
#include <string>

namespace engine {

/// The file's bytes; nothing if it is missing, no regular file or cannot be read. Any thread.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace engine
