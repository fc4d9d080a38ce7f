/*
 * Reads and writes whole files for the bakers and turns failures into exceptions, which
 * `Concerning` labels with a path and `RunBaker` finally prints to stderr and turns into an exit
 * code.
 */
#include "tools/bake/common/Baking.h"

#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/base/ReadFile.h"

namespace tools {

std::string ReadSource(const std::filesystem::path& file) {
    std::optional<std::string> text = engine::ReadFile(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    return std::move(*text);
}

void WriteBaked(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // The flush pushes buffered bytes out before the test, so that a full disk is noticed here and
    // not lost in the destructor.
    if (!(stream << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

void Concerning(const std::filesystem::path& file, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        // Nested calls put the outer file first. The original exception's type is lost.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

int RunBaker(bool argumentsFit, std::string_view usage, const std::function<void()>& bake) {
    if (!argumentsFit) {
        fmt::print(stderr, "usage: {}\n", usage);
        // 2 stands for wrong arguments, 1 for a bake that failed.
        return 2;
    }
    try {
        bake();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

}  // namespace tools
