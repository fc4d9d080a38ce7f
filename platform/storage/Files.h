/// Changing files so that a crash or a power cut leaves the old content or the new, never a part of either. These
/// wait for the disk, so they belong on a worker. Each returns what went wrong, which reads as false if nothing did.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "platform/base/Workers.h"

namespace engine {

/// The one way to write a file. Its folder must exist, and one path takes one writer at a time.
[[nodiscard]] std::error_code ReplaceFile(const std::string& path, std::string_view bytes);

/// Creates the file if it is missing.
[[nodiscard]] std::error_code AppendToFile(const std::string& path, std::string_view bytes);

/// Gives a file another name in its folder, in place of whatever had that name.
[[nodiscard]] std::error_code RenameFile(const std::string& from, const std::string& to);

/// A file that is missing already is no error.
[[nodiscard]] std::error_code DeleteFile(const std::string& path);

/// With the folders above it.
[[nodiscard]] std::error_code CreateFolder(const std::string& path);

bool FileExists(const std::string& path);

/// The queue for the player's progress: what is saved first reaches the disk first, whichever file it goes to.
Workers& SaveQueue();

}  // namespace engine
