/*
 * Lists the enabled listeners in order, so that when the newest is disabled the one before it
 * hears again.
 */
#include "platform/audio/AudioListener.h"

namespace engine {

namespace {

Refs<AudioListener> s_running;

}  // namespace

AudioListener* AudioListener::Current() {
    return s_running.empty() ? nullptr : s_running.back().Get();
}

void AudioListener::OnEnable() {
    s_running.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(s_running, this);
}

}  // namespace engine
