/// The folder in which the application keeps what it saves.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Descriptor;

/// Keeps a second game off the folder for as long as it lives. The lock ends with the process, however that ends.
class DataFolder {
public:
    /// The subfolder for the engine's own stores.
    static constexpr const char* ENGINE_SUBFOLDER = "engine";

    /// `name` in the user's data home. Throws `StartError` if the user has none.
    static std::string DefaultPath(const std::string& name);

    /// Creates the folder and makes it `Application::dataFolder`. Throws `StartError` if it cannot be written or is in
    /// use. A full disk is no reason not to play.
    explicit DataFolder(const std::string& path);
    ~DataFolder();

private:
    std::unique_ptr<Descriptor> m_lock;
};

}  // namespace engine
