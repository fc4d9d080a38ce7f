/// What the bakers share: whole files in and out, and failures that name their file.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tools {

/// Both throw if they can't. `WriteBaked` makes the folders that it needs.
std::string ReadSource(const std::filesystem::path& file);
void WriteBaked(const std::filesystem::path& file, std::string_view bytes);

/// Runs `work`, and puts the file's name in front of what it throws.
void Concerning(const std::filesystem::path& file, const std::function<void()>& work);

/// A baker's `main`: gives the exit code, after printing `usage` or what `bake` threw.
int RunBaker(bool argumentsFit, std::string_view usage, const std::function<void()>& bake);

}  // namespace tools
