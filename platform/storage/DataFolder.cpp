#include "platform/storage/DataFolder.h"

#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>
#include <sys/file.h>

#include "platform/base/Application.h"
#include "platform/storage/Descriptor.h"
#include "platform/storage/Files.h"

namespace engine {

namespace {

std::string AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

}  // namespace

std::string DataFolder::DefaultPath(const std::string& name) {
    if (const std::string home = AbsolutePathIn("XDG_DATA_HOME"); !home.empty()) return home + '/' + name;
    if (const std::string home = AbsolutePathIn("HOME"); !home.empty()) return home + "/.local/share/" + name;
    throw StartError("There is no home folder to save in: name one with --data-dir");
}

DataFolder::DataFolder(const std::string& path) {
    const auto check = [&path](std::error_code error) {
        if (error) throw StartError(fmt::format("Cannot write to the data folder {}: {}", path, error.message()));
    };
    check(CreateFolder(path));
    std::error_code error;
    const std::string absolute = std::filesystem::canonical(path, error);
    check(error);
    if (faccessat(AT_FDCWD, absolute.c_str(), W_OK | X_OK, AT_EACCESS) != 0) check(LastSystemError());

    // The folder itself is what is locked: that takes no room, and there is no lock file to delete by mistake.
    m_lock = std::make_unique<Descriptor>(absolute, O_RDONLY | O_DIRECTORY);
    if (!m_lock->IsOpen()) check(LastSystemError());
    if (flock(m_lock->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw StartError(fmt::format("The data folder {} is in use by another game", path));
    }

    // Permissions do not tell everything: some file systems refuse even those who may write anywhere.
    error = CreateFolder(absolute + '/' + ENGINE_SUBFOLDER);
    if (error != std::errc::no_space_on_device && error.value() != EDQUOT) check(error);
    Application::dataFolder = absolute;
}

DataFolder::~DataFolder() = default;

}  // namespace engine
