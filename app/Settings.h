/// The settings file: one JSON object over the built-in defaults.
#pragma once

#include <string>

namespace app {

/// Hands each key to whoever uses it. Throws `UsageError` for a file that cannot be read, a value of the wrong kind or
/// a key that nobody knows.
void ApplySettingsFile(const std::string& path);

}  // namespace app
