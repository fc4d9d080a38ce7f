/// A long clip on its way from its file to an OpenAL source, a few pieces ahead, so that it is never held whole.
#pragma once

#include <vector>

#include <AL/al.h>

#include "platform/audio/wave/WaveFile.h"

namespace engine {

class FileStream {
public:
    /// Queues the first pieces on `source`, from `offset` seconds into the file. The source is not started.
    FileStream(WaveReader reader, ALuint source, double offset);
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;
    /// Its source must have been deleted, since that may still hold its pieces.
    ~FileStream();

    /// Whether the end of the file leads to its beginning. It may change while the source plays.
    bool loop = false;

    /// Refills the pieces that the source has played, and starts it again if it ran dry. Once a frame, and as often
    /// as PIECE_SECONDS are mixed.
    void TopUp();

    /// Whether the source has played all that the file gives, which a loop never does.
    bool HasEnded() const;

    /// How long a piece lasts at the normal pitch.
    static constexpr double PIECE_SECONDS = 0.25;

private:
    std::size_t Fill();
    void Queue(ALuint buffer, std::size_t samples);

    ALuint m_source;
    WaveReader m_reader;
    std::vector<std::int16_t> m_piece;
    std::vector<ALuint> m_buffers;  // all that it made
    std::vector<ALuint> m_played;   // those to be filled again
    bool m_atEnd = false;
};

}  // namespace engine
