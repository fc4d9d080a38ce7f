/*
 * Keeps a list of playbacks on the engine's clock and has the current backend sound those that can
 * be heard. Sources add to the list and remove from it; Step drops playbacks without a source,
 * advances the rest, then lets them take, adjust or give back voices before the backend's own
 * step. Start and Stop swap the backend but leave the list standing, so playbacks carry on across
 * a change of output.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/Playback.h"
#include "platform/audio/openal/OpenAlBackend.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/World.h"

namespace engine {

namespace {

std::unique_ptr<AudioBackend> s_backend = std::make_unique<AudioBackend>();
std::vector<Playback> s_playbacks;
ListenerId s_pauseListener = 0;

void SoundAll() {
    for (Playback& playback : s_playbacks) {
        // A pause can be raised between steps, before Step has dropped the playbacks whose source
        // is gone.
        if (playback.source) playback.Sound(*s_backend);
    }
}

}  // namespace

void Audio::Start(AudioOutput output) {
    Stop();
    if (output == AudioOutput::None) return;
    if (auto backend = output == AudioOutput::Device ? OpenAlSpeakers() : OpenAlLoopback()) {
        s_backend = std::move(backend);
    } else {
        Log::Info("There is no sound device; playing on in silence");
    }
    // A minimised window may run no further frame.
    s_pauseListener = World::OnPauseChanged.SubscribeForever([](bool) { SoundAll(); });
}

void Audio::Step() {
    Remove([](const Playback& playback) { return !playback.source; });

    // A clip that has run its time is left to end by itself, since the output may be a little behind.
    const float seconds = std::min(Time::UnscaledDelta(), Time::MAX_DELTA);
    for (auto it = s_playbacks.begin(); it != s_playbacks.end();) {
        if (it->Advance(seconds)) {
            ++it;
        } else {
            // The source may have stopped looping since the voice last got its settings, and a
            // voice that still looped would never end.
            it->settings.loop = false;
            s_backend->Adjust(it->voice, it->settings);
            it = s_playbacks.erase(it);
        }
    }
    SoundAll();
    s_backend->Step();
}

void Audio::Stop() {
    World::OnPauseChanged.Unsubscribe(s_pauseListener);
    // The ids belong to the backend that goes; with `None`, the next Sound asks the new one for a
    // voice at the playback's position.
    for (Playback& playback : s_playbacks) playback.voice = VoiceId::None;
    s_backend = std::make_unique<AudioBackend>();
}

std::vector<float> Audio::Hear(double seconds) {
    return s_backend->Hear(seconds);
}

std::size_t Audio::VoiceCount() {
    return s_backend->VoiceCount();
}

AudioBackend& Audio::Backend() {
    return *s_backend;
}

const std::vector<Playback>& Audio::Playbacks() {
    return s_playbacks;
}

void Audio::Add(const Playback& playback) {
    s_playbacks.push_back(playback);
    OnPlay.Raise(playback.clip);
}

void Audio::Remove(const std::function<bool(const Playback&)>& matches) {
    std::erase_if(s_playbacks, [&](const Playback& playback) {
        if (!matches(playback)) return false;
        s_backend->Stop(playback.voice);
        return true;
    });
}

}  // namespace engine
