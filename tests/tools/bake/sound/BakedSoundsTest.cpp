/*
 * Goes through the baked sound files and measures each channel by itself for peak, loudness and
 * clean ends. Channel turns the interleaved samples into one signal, which the checks then read.
 * Files named in LOOPS must join end to start without a click, and the others must begin and end
 * near silence.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "platform/audio/wave/WaveFile.h"
#include "platform/base/Application.h"
#include "tests/support/EngineTest.h"
#include "tools/bake/sound/Signal.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

const std::set<std::string> LOOPS = {"Theme", "Birdsong", "RadioOn"};
const std::string SILENCE = "RadioOff";

// Samples of the channels alternate, so in stereo channel 1 takes the samples 1, 3, 5 and so on.
Signal Channel(const engine::Wave& wave, int channel) {
    Signal signal;
    for (std::size_t i = channel; i < wave.samples.size(); i += wave.format.channels) {
        signal.push_back(wave.samples[i] / engine::FULL_SCALE);
    }
    return signal;
}

/// How sharply the wave bends at a sample, with its ends joined. A click is a bend far sharper than those around it.
float Bend(const Signal& signal, std::ptrdiff_t at) {
    // Adding the size before the remainder lets an index of -1 reach the last sample. The signal
    // must not be empty.
    const auto sample = [&](std::ptrdiff_t i) { return signal[(i + signal.size()) % signal.size()]; };
    return std::abs(sample(at - 1) - 2 * sample(at) + sample(at + 1));
}

void ExpectNoSeam(const Signal& signal) {
    float around = 0;
    // Looks at the samples 2 to 49 and their mirror images at the end. None of these bends reaches
    // across the join, so they tell what is normal for this wave.
    for (int i = 2; i < 50; ++i) around = std::max({around, Bend(signal, i), Bend(signal, -i - 1)});
    EXPECT_LE(std::max(Bend(signal, 0), Bend(signal, -1)), 1.5f * around);
}

void ExpectSoftEnds(const Signal& signal) {
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_LT(std::abs(signal[i]), 0.01f);
        EXPECT_LT(std::abs(signal[signal.size() - 1 - i]), 0.0005f);
    }
}

using BakedSounds = test::EngineTest;

TEST_F(BakedSounds, NoneClipsClicksOrStandsOut) {
    std::set<std::string> loopsSeen;
    for (const auto& entry : fs::recursive_directory_iterator(engine::Application::AssetPath("Sounds"))) {
        const std::string name = entry.path().stem();
        if (entry.is_directory() || name == SILENCE) continue;
        SCOPED_TRACE(entry.path());
        const auto wave = engine::ReadWave(entry.path());
        ASSERT_TRUE(wave);

        for (int channel = 0; channel < wave->format.channels; ++channel) {
            const Signal signal = Channel(*wave, channel);
            const auto [lowest, highest] = std::minmax_element(signal.begin(), signal.end());
            // The lowest sample is negated so that a deep trough counts like a high peak.
            EXPECT_LT(std::max(-*lowest, *highest), FromDecibels(-3));

            const float loudness = Loudness(signal);
            EXPECT_GT(loudness, FromDecibels(name == "Birdsong" ? -36 : -28));
            EXPECT_LT(loudness, FromDecibels(-17));

            LOOPS.contains(name) ? ExpectNoSeam(signal) : ExpectSoftEnds(signal);
        }
        if (LOOPS.contains(name)) loopsSeen.insert(name);
    }
    // A loop that is missing or renamed fails here, as it would otherwise go unnoticed or be held
    // to the wrong check.
    EXPECT_EQ(loopsSeen, LOOPS);
}

}  // namespace
}  // namespace tools
