/// bake-sounds SCORE FOLDER: writes each sound of the score to FOLDER/<its resource path>.wav.
#include <fstream>

#include <fmt/core.h>

#include "tools/bake/sound/Mixer.h"
#include "tools/bake/sound/ScoreReader.h"

namespace {

// The whole score is read before the first file is written, so a mistake in it writes nothing. A
// failed write, however, leaves the files before it in place.
void Bake(const std::string& score, const std::filesystem::path& folder) {
    std::ifstream text(score);
    if (!text) throw std::runtime_error(score + ": cannot be read");
    for (const tools::Sound& sound : tools::ReadScore(text, score)) {
        const std::filesystem::path file = folder / (sound.path + ".wav");
        // A sound's path may hold folders of its own. Folders that exist already are no error.
        std::filesystem::create_directories(file.parent_path());
        if (!engine::WriteWave(file, tools::Mix(sound)))
            throw std::runtime_error(file.string() + ": cannot be written");
    }
}

}  // namespace

// Exits with 2 for a wrong call, 1 for a failed bake and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: bake-sounds SCORE FOLDER\n");
        return 2;
    }
    try {
        Bake(argv[1], argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
