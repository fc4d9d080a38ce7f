/// Reads the notes of one track, keeping its place in time from line to line.
#pragma once

#include "tools/bake/sound/Score.h"
#include "tools/bake/sound/Words.h"

namespace tools {

class NoteReader {
public:
    static constexpr double MOST_BEATS = 1000;

    NoteReader(double secondsPerBeat, float transpose) : m_secondsPerBeat(secondsPerBeat), m_transpose(transpose) {}

    /// Takes a note, a chord, a rest, a jump or a bar line.
    void Read(std::string word, Track& track);

private:
    void ReadChord(const std::string& text);

    double m_secondsPerBeat;
    float m_transpose;
    double m_beat = 0;
    double m_beatsPerNote = 1;
    std::vector<std::vector<float>> m_chord;  // the pitches of each of its notes
};

}  // namespace tools
