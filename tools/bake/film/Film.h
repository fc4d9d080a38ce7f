/// Makes a video file from pictures and sound.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/render/Bitmap.h"

namespace tools {

struct Film {
    int width = 0;  // even, like the height
    int height = 0;
    int frameRate = 24;
    int frameCount = 0;
    std::function<engine::Bitmap(int frame)> draw;

    int sampleRate = 44100;
    std::vector<float> sound;  // mono, from -1 to 1

    /// As if it were broadcast live: a Matroska file then does not tell its length.
    bool live = false;
};

/// The path's extension, ".mp4" or ".mkv", chooses the container. Throws if the file cannot be written.
void WriteFilm(const std::string& path, const Film& film);

}  // namespace tools
