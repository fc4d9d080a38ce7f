/*
 * Reads short scores from strings and checks the notes, the error messages and the mixed samples.
 * Read gives the text the name "test.score", which the messages must repeat with the line. The
 * last test goes on through Mix to the finished wave.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "tools/bake/sound/Mixer.h"
#include "tools/bake/sound/ScoreReader.h"
#include "tools/bake/sound/Signal.h"

namespace tools {
namespace {

std::vector<Sound> Read(const std::string& score) {
    std::istringstream text(score);
    return ReadScore(text, "test.score");
}

TEST(Score, PlacesNotesInTime) {
    const Sound sound = Read(R"(
        phrase hop  C4:.5 r  # a remark
        sound Sounds/With Blanks (and brackets)
          tempo 120
          track voice transpose 12
            ( $hop )x2 F#4>Bb4/wii:2!.5 |
            @8 =:1
    )")
                            .at(0);

    EXPECT_EQ(sound.path, "Sounds/With Blanks (and brackets)");
    std::vector<std::tuple<double, float, std::vector<float>, float>> notes;
    for (const Note& note : sound.tracks.at(0).notes) {
        notes.emplace_back(note.start, note.length, note.pitches, note.strength);
    }
    // At tempo 120 a beat lasts 0.5 s. The phrase takes one beat, as its rest keeps the length .5
    // of the note before, so the second round starts at 0.5. C4 is 60 and 12 more make 72. "@8"
    // jumps to beat 8, which is 4 s, and "=" repeats the pitches but not the strength.
    const decltype(notes) expected = {
        {0, 0.25f, {72}, 1}, {0.5, 0.25f, {72}, 1}, {1, 1, {78, 82}, 0.5f}, {4, 0.5f, {78, 82}, 1}};
    EXPECT_EQ(notes, expected);
}

TEST(Score, NamesTheLineAndTheReasonOfAMistake) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"H4", "'H4' is not a pitch"},
        {"C4>", "'' is not a pitch"},
        {"=", "no note to play"},
        {"C4:0", "'0' is not a number"},
        {"C4:1x", "'1x' is not a number"},
        {"C4/zz", "cannot say 'zz'"},
        {"C4:3 |", "inside a bar, at beat 3"},
        {"( C4", "does not end"},
        {"C4 )x2", "never began"},
        {"$missing", "no phrase '$missing'"},
        {"track tuba", "no instrument 'tuba'"},
        {"track flute pan", "each option a value"},
        {"sound Sounds/A", "comes twice"},
        {"sound Sounds/../../B", "not a path below"},
    };
    for (const auto& [line, reason] : mistakes) {
        try {
            Read("sound Sounds/A\ntrack voice\n" + line);
            ADD_FAILURE() << "accepted: " << line;
        } catch (const ScoreError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("test.score:3: ")) << message;
            EXPECT_NE(message.find(reason), std::string::npos) << message;
        }
    }
}

TEST(Score, ANoteIsInTuneAndRingsOnAcrossTheEndOfItsLoop) {
    // The note starts 0.1 s before the end of the loop, so what the start of the wave holds is its
    // ringing, carried over.
    const engine::Wave wave = Mix(Read("sound Sounds/A\nloop 2\nreverb 0\ntrack kalimba\n@1.9 A4").at(0));

    ASSERT_EQ(wave.samples.size(), ToSamples(2));
    // Counts the upward zero crossings in half a second, one for each wave: 440 Hz must give 220.
    int waves = 0;
    for (std::size_t i = 0; i < ToSamples(0.5); ++i) waves += wave.samples[i] < 0 && wave.samples[i + 1] >= 0;
    EXPECT_NEAR(waves, 440 / 2, 1);
}

}  // namespace
}  // namespace tools
