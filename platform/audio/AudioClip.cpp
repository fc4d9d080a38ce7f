/*
 * Looks up a clip's length once per path and hands out pointers to that shared record, so clips of
 * one path compare equal.
 */
#include "platform/audio/AudioClip.h"

#include <map>

#include "platform/audio/wave/WaveFile.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"

namespace engine {

AudioClip AudioClip::Load(std::string_view path) {
    static std::map<std::string, Info> s_known;
    // Entries are never erased and a map does not move them, so the pointer in every clip stays
    // good.
    const auto [entry, isNew] = s_known.try_emplace(std::string(path));
    Info& info = entry->second;

    AudioClip clip;
    clip.m_info = &info;
    if (isNew) {
        info.path = path;
        if (const auto format = ReadWaveFormat(clip.File())) {
            info.length = float(format->Seconds());
        } else {
            Log::Warning("There is no sound \"{}\"", path);
        }
    }
    // A failed path stays known with length 0, so it warns only once.
    return info.length > 0 ? clip : AudioClip();
}

std::string AudioClip::File() const {
    return m_info ? Application::AssetPath(m_info->path + ".wav") : "";
}

}  // namespace engine
