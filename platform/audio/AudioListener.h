/// The place in the world that sounds are heard from.
#pragma once

#include "platform/scene/Component.h"

namespace engine {

/// Of those that run, the one enabled last hears. While none does, every sound is heard as if it had no place.
class AudioListener : public Component {
public:
    /// Of all that the application plays, from 0 to 1.
    static inline float volume = 1;

    /// While set, every source is silent and keeps its place in its clip.
    static inline bool paused = false;

    static AudioListener* Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
