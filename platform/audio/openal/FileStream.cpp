#include "platform/audio/openal/FileStream.h"

#include <algorithm>

namespace engine {

namespace {

/// Pieces queued at once: two seconds, so that even a long hitch of the frames, as when a large house is built, is not
/// heard.
constexpr int PIECES = 8;

ALint StateOf(ALuint source) {
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

FileStream::FileStream(WaveReader reader, ALuint source, double offset)
    : m_source(source), m_reader(std::move(reader)), m_buffers(PIECES) {
    const WaveFormat& format = m_reader.Format();
    m_reader.Seek(std::size_t(std::max(offset, 0.0) * format.sampleRate));
    m_piece.resize(std::size_t(PIECE_SECONDS * format.sampleRate) * std::size_t(format.channels));
    alGenBuffers(PIECES, m_buffers.data());
    m_played = m_buffers;
    TopUp();
}

FileStream::~FileStream() {
    alDeleteBuffers(ALsizei(m_buffers.size()), m_buffers.data());
}

void FileStream::TopUp() {
    ALint processed = 0;
    alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint buffer = AL_NONE;
        alSourceUnqueueBuffers(m_source, 1, &buffer);
        m_played.push_back(buffer);
    }
    while (!m_played.empty() && !m_atEnd) {
        const std::size_t samples = Fill();
        if (samples == 0) break;
        Queue(m_played.back(), samples);
        m_played.pop_back();
    }
    // It stops when it runs dry, as after a long hitch, and would then begin again from the oldest piece it holds:
    // none, as they were all taken back above.
    if (!HasEnded() && StateOf(m_source) == AL_STOPPED) alSourcePlay(m_source);
}

bool FileStream::HasEnded() const {
    return m_atEnd && StateOf(m_source) == AL_STOPPED;
}

std::size_t FileStream::Fill() {
    std::size_t filled = m_reader.Read(m_piece);
    while (loop && filled < m_piece.size()) {
        m_reader.Seek(0);
        const std::size_t more = m_reader.Read(std::span(m_piece).subspan(filled));
        if (more == 0) break;
        filled += more;
    }
    m_atEnd = filled < m_piece.size();
    return filled;
}

void FileStream::Queue(ALuint buffer, std::size_t samples) {
    const WaveFormat& format = m_reader.Format();
    alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, m_piece.data(),
                 ALsizei(samples * sizeof(std::int16_t)), format.sampleRate);
    alSourceQueueBuffers(m_source, 1, &buffer);
}

}  // namespace engine
