/*
 * Plays voices through OpenAL, each on a source of its own. Short clips share one cached buffer
 * per file, long ones are read piece by piece through a FileStream, and fed voices queue the
 * samples they are handed. Play and OpenStream give out ids, by which Feed, Adjust and Stop find
 * the voice, doing nothing if it has gone. Stop only mutes: Step, which must run regularly, frees
 * stopped and ended voices and keeps long clips supplied. Hear does that supplying itself while it
 * renders.
 */
#include "platform/audio/openal/OpenAlBackend.h"

#include <cmath>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <optional>

#include <AL/al.h>

#include "platform/audio/openal/FileStream.h"
#include "platform/audio/openal/OpenAlDevice.h"
#include "platform/audio/wave/WaveFile.h"

namespace engine {
namespace {

constexpr std::size_t MOST_VOICES = 128;
constexpr float LONG_CLIP_SECONDS = 5;  // longer ones, such as the music, are read from their file as they play
// Counted in calls of Step, not in samples or seconds.
constexpr int FADE_STEPS = 8;           // time for the mixer to ramp a stopped voice down
constexpr float WIDEST_PAN = 0.45f;     // radians; the speakers stand a little wider

/// `AL_NONE` when the file cannot be read, which plays as a sound of no length.
ALuint LoadBuffer(const std::filesystem::path& file) {
    const auto wave = ReadWave(file);
    if (!wave) return AL_NONE;
    ALuint buffer = AL_NONE;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, wave->format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave->samples.data(),
                 ALsizei(wave->samples.size() * sizeof(std::int16_t)), wave->format.sampleRate);
    return buffer;
}

class OpenAlBackend : public AudioBackend {
public:
    explicit OpenAlBackend(std::unique_ptr<OpenAlDevice> device) : m_device(std::move(device)) {
        // The gain that Adjust receives has already been faded by distance, so OpenAL must not
        // fade it again. A source's position serves only as a direction.
        alDistanceModel(AL_NONE);
    }

    ~OpenAlBackend() override {
        for (const auto& [id, voice] : m_voices) Delete(voice);
        // Only now, as sources that hold these buffers are gone. A file that failed to load left
        // `AL_NONE` here, which OpenAL ignores.
        for (const auto& [file, buffer] : m_buffers) alDeleteBuffers(1, &buffer.get());
    }

    VoiceId Play(const AudioClip& clip, double offset, const VoiceSettings& settings) override {
        Voice voice{.source = NewSource()};
        if (voice.source == AL_NONE) return VoiceId::None;

        // A clip of exactly 5 seconds still takes the buffer path, and so does a longer one whose
        // file does not open.
        auto reader = clip.Length() > LONG_CLIP_SECONDS ? WaveReader::Open(clip.File()) : std::nullopt;
        if (reader) {
            voice.stream = std::make_unique<FileStream>(std::move(*reader), voice.source, offset);
        } else {
            // A short clip is read on its first play and kept, since it is likely to be heard again soon.
            Buffer& buffer = m_buffers[clip.File()];
            // Deferred means that the file is read on the thread that first calls `get`.
            // StartIfLoaded does so before this Play returns.
            if (!buffer.valid()) buffer = std::async(std::launch::deferred, LoadBuffer, clip.File());
            voice.awaited = buffer;
            voice.offset = float(offset);
        }

        // Ids begin at 1, so `None`, which is 0, never matches a voice.
        const VoiceId id{++m_lastId};
        Voice& added = m_voices[id] = std::move(voice);
        // Before the source starts, so that its first samples already have the right gain, pan and
        // pitch.
        Adjust(id, settings);
        if (added.stream) alSourcePlay(added.source);
        StartIfLoaded(added);
        return id;
    }

    VoiceId OpenStream() override {
        Voice voice{.source = NewSource(), .isFed = true};
        if (voice.source == AL_NONE) return VoiceId::None;
        const VoiceId id{++m_lastId};
        m_voices[id] = std::move(voice);
        return id;
    }

    void Feed(VoiceId id, std::span<const std::int16_t> stereoSamples, int sampleRate) override {
        const auto found = m_voices.find(id);
        if (found == m_voices.end()) return;
        Voice& voice = found->second;

        // Asked first: a voice that has run dry would begin again with whatever it has not given back.
        const bool playing = StateOf(voice) == AL_PLAYING;
        DropPlayed(voice);
        ALuint buffer = AL_NONE;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_STEREO16, stereoSamples.data(), ALsizei(stereoSamples.size_bytes()), sampleRate);
        alSourceQueueBuffers(voice.source, 1, &buffer);
        voice.fed.push_back(buffer);
        if (!playing) alSourcePlay(voice.source);
    }

    void Adjust(VoiceId id, const VoiceSettings& settings) override {
        const auto found = m_voices.find(id);
        if (found == m_voices.end()) return;
        Voice& voice = found->second;
        const float angle = settings.pan * WIDEST_PAN;
        // Straight ahead is -z, and the direction always has length 1: pan 0 gives (0, 0, -1), and
        // pan 1 gives about (0.43, 0, -0.90).
        alSource3f(voice.source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
        alSourcef(voice.source, AL_GAIN, settings.gain);
        alSourcef(voice.source, AL_PITCH, settings.pitch);
        // A queue that loops would play its few pieces over and over.
        alSourcei(voice.source, AL_LOOPING, settings.loop && !voice.stream);
        if (voice.stream) voice.stream->loop = settings.loop;
    }

    void Stop(VoiceId id) override {
        const auto found = m_voices.find(id);
        if (found == m_voices.end()) return;
        alSourcef(found->second.source, AL_GAIN, 0);
        // With 8 steps left, the eighth Step from here deletes the voice. Stopping it again
        // meanwhile starts the count anew.
        found->second.stepsLeft = FADE_STEPS;
    }

    void Step() override {
        for (auto it = m_voices.begin(); it != m_voices.end();) {
            Voice& voice = it->second;
            StartIfLoaded(voice);
            // Must come before the check for the end: it restarts a source that ran dry in the
            // middle of its file, which would otherwise stand stopped.
            if (voice.stream) voice.stream->TopUp();
            // A fed voice also stops when it runs dry, but more may follow, so only Stop ends it.
            const bool ended = voice.stream ? voice.stream->HasEnded() : !voice.isFed && StateOf(voice) == AL_STOPPED;
            if (ended || (voice.stepsLeft && --*voice.stepsLeft == 0)) {
                Delete(voice);
                // Erasing destroys the FileStream and its buffers, which is why Delete has to take
                // the source first.
                it = m_voices.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::size_t VoiceCount() const override { return m_voices.size(); }

    std::vector<float> Hear(double seconds) override {
        for (auto& [id, voice] : m_voices) {
            if (voice.awaited.valid()) Start(voice);
        }
        // Piece by piece, topping up the long clips between, as the frames do while a device plays.
        const auto frames = std::size_t(std::lround(seconds * OpenAlDevice::LOOPBACK_RATE));
        // Asking for 0.6 seconds renders pieces of 0.25, 0.25 and 0.1, with every long clip
        // refilled before each.
        const auto most = std::size_t(FileStream::PIECE_SECONDS * OpenAlDevice::LOOPBACK_RATE);
        std::vector<float> heard;
        for (std::size_t done = 0; done < frames; done += most) {
            for (auto& [id, voice] : m_voices) {
                if (voice.stream) voice.stream->TopUp();
            }
            const std::vector<float> piece = m_device->Render(std::min(most, frames - done));
            // Render gives nothing when the device is not a loopback.
            if (piece.empty()) return {};
            heard.insert(heard.end(), piece.begin(), piece.end());
        }
        return heard;
    }

private:
    using Buffer = std::shared_future<ALuint>;

    struct Voice {
        ALuint source = AL_NONE;
        Buffer awaited;  // until the voice has started
        float offset = 0;
        std::optional<int> stepsLeft;  // once it has been stopped
        bool isFed = false;
        std::deque<ALuint> fed;              // a fed voice's own buffers, oldest first
        std::unique_ptr<FileStream> stream;  // a long clip's, deleted after the source
    };

    // `AL_NONE` when OpenAL has no source to give or 128 voices are held. Voices that are fading
    // out still count.
    ALuint NewSource() const {
        ALuint source = AL_NONE;
        if (m_voices.size() < MOST_VOICES) alGenSources(1, &source);
        return source;
    }

    // The source goes first, because OpenAL refuses to delete a buffer that a source still holds.
    // A stream's buffers are left to its own destructor.
    static void Delete(const Voice& voice) {
        alDeleteSources(1, &voice.source);
        for (const ALuint buffer : voice.fed) alDeleteBuffers(1, &buffer);
    }

    static ALint StateOf(const Voice& voice) {
        ALint state = AL_INITIAL;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        return state;
    }

    // OpenAL gives buffers back in the order they were queued, so the played ones are those at the
    // front of `fed`.
    static void DropPlayed(Voice& voice) {
        ALint played = 0;
        alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0; --played) {
            alSourceUnqueueBuffers(voice.source, 1, &voice.fed.front());
            alDeleteBuffers(1, &voice.fed.front());
            voice.fed.pop_front();
        }
    }

    static void Start(Voice& voice) {
        alSourcei(voice.source, AL_BUFFER, ALint(voice.awaited.get()));
        // The offset counts within the buffer, so it can only be set once that is attached.
        alSourcef(voice.source, AL_SEC_OFFSET, voice.offset);
        alSourcePlay(voice.source);
        // An empty future marks the voice as started, so that neither Step nor Hear begins it
        // again.
        voice.awaited = {};
    }

    static void StartIfLoaded(Voice& voice) {
        if (!voice.awaited.valid()) return;
        // A deferred load answers `deferred`, never `ready`, until something calls `get`. Waiting
        // for `ready` here would leave the voice silent for good.
        if (voice.awaited.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) Start(voice);
    }

    // Declared before the voices so that it is destroyed after them: their streams still need its
    // context to delete their buffers.
    std::unique_ptr<OpenAlDevice> m_device;
    std::map<std::filesystem::path, Buffer> m_buffers;
    std::map<VoiceId, Voice> m_voices;
    std::uint64_t m_lastId = 0;
};

// Passes on a missing device as null, on which Audio::Start keeps its silent backend.
std::unique_ptr<AudioBackend> BackendOn(std::unique_ptr<OpenAlDevice> device) {
    return device ? std::make_unique<OpenAlBackend>(std::move(device)) : nullptr;
}

}  // namespace

std::unique_ptr<AudioBackend> OpenAlSpeakers() {
    return BackendOn(OpenAlDevice::OpenSpeakers());
}

std::unique_ptr<AudioBackend> OpenAlLoopback() {
    return BackendOn(OpenAlDevice::OpenLoopback());
}

}  // namespace engine
