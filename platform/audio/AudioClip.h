/// A baked sound, as a handle that is cheap to copy.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class AudioClip {
public:
    /// By its resource path, such as "Sounds/UI/Button"; empty, with a warning, if there is none. The samples are not
    /// read before it is first heard.
    static AudioClip Load(std::string_view path);

    explicit operator bool() const { return m_info != nullptr; }
    bool operator==(const AudioClip&) const = default;

    /// In seconds. An empty clip has no length, path or file.
    float Length() const { return m_info ? m_info->length : 0; }
    std::string Path() const { return m_info ? m_info->path : ""; }
    std::string File() const;

private:
    struct Info {
        std::string path;
        float length = 0;
    };

    const Info* m_info = nullptr;  // kept for the life of the process
};

}  // namespace engine
