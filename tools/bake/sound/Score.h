/// What a score file describes: sounds, made of tracks, made of notes. All times are in seconds.
#pragma once

#include <string>
#include <vector>

namespace tools {

struct Instrument;

struct Note {
    double start = 0;
    float length = 0;
    std::vector<float> pitches;  // more than one make a glide
    float strength = 1;
    std::string syllable;  // what a voice sings

    float PitchAt(float time) const;
};

struct Track {
    const Instrument* instrument = nullptr;
    float level = 0;  // decibels
    float pan = 0;    // -1 left to 1 right
    std::vector<Note> notes;
};

struct Sound {
    std::string path;
    double loopLength = 0;  // 0 for a sound that ends
    float loudness = -20;   // decibels below full scale
    float reverb = 0.12f;
    std::vector<Track> tracks;
};

}  // namespace tools
