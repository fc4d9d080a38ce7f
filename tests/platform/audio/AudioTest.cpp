/*
 * Plays sounds through a loopback output and measures what comes out, so no sound device is
 * needed. The fixture starts the audio and makes its step part of the frame; helpers then run
 * frames and draw the same span of sound after each, which keeps the engine's clock and the mixer
 * together. Some tests compare levels, others compare single samples with the baked file. Draining
 * sound without running frames shows what the mixer does by itself.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/wave/WaveFile.h"
#include "platform/base/Application.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

constexpr const char* TUNE = "Sounds/Items/RadioOn";
constexpr const char* BLIP = "Sounds/UI/Button";
constexpr const char* MUSIC = "Sounds/Music/Theme";
constexpr float AUDIBLE = 0.005f;
constexpr int RATE = 44100;             // the loopback's, and the baked sounds'
constexpr float FULL_SCALE_IN = 32768;  // the mixer reads 16-bit samples so
constexpr float SAMPLE_ERROR = 1e-6f;   // of full scale: rounding alone, far below a 16-bit step

class AudioTest : public test::EngineTest {
protected:
    AudioTest() {
        Audio::Start(AudioOutput::Loopback);
        services.present = Audio::Step;
    }
    ~AudioTest() override { Audio::Stop(); }

    static AudioSource& Source(const char* path) {
        // The new object stays with the scene, so callers hold a plain reference and need not free
        // it.
        auto& source = Object::Create("Source").Add<AudioSource>();
        source.clip = AudioClip::Load(path);
        return source;
    }

    /// Runs frames, and returns the RMS level of the left and the right side.
    Vec2 Listen(float seconds) {
        Vec2 energy(0);
        float count = 0;
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            RunFrames();
            const std::vector<float> samples = Audio::Hear(1.0 / 60);
            for (std::size_t i = 0; i < samples.size(); i += 2, ++count) {
                energy += Vec2(samples[i], samples[i + 1]) * Vec2(samples[i], samples[i + 1]);
            }
        }
        return glm::sqrt(energy / count);
    }

    /// Gives a fade its time first.
    bool IsHeard() {
        Listen(0.05f);
        return Listen(0.2f).x > AUDIBLE / 10;
    }

    /// The level of the beginning of the source's clip.
    Vec2 Level(AudioSource& source) {
        source.Play();
        const Vec2 level = Listen(0.5f);
        source.Stop();
        Listen(0.2f);
        return level;
    }
};

TEST_F(AudioTest, AMissingOrBrokenClipIsEmptyAndPlaysNothing) {
    const std::string whole = AudioClip::Load(BLIP).File();
    // From here clips are looked up in the data folder. The path of the whole sound has to be
    // taken before this, while the real assets are still in reach.
    Application::assetFolder = Application::dataFolder;
    std::filesystem::copy_file(whole, Application::AssetPath("Cut.wav"));
    std::filesystem::resize_file(Application::AssetPath("Cut.wav"), 1000);

    for (const char* path : {"Missing", "Cut"}) {
        AudioSource& source = Source(path);
        source.Play();
        EXPECT_FALSE(source.clip);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(TimesLogged(path), 1);
    }
}

TEST_F(AudioTest, PlayingFollowsTheEnginesClockWhateverTheOutput) {
    for (const AudioOutput output : {AudioOutput::Loopback, AudioOutput::None}) {
        // The fixture has already started the loopback, so this start replaces a running output.
        Audio::Start(output);
        AudioSource& source = Source(TUNE);
        source.pitch = 2;
        source.PlayDelayed(1);
        // Pitch 2 halves the playing time but not the delay: a clip of 3 s would end at 1 + 1.5 =
        // 2.5 s, and the checks fall 0.05 s to either side.
        RunSeconds(1 + source.clip.Length() / 2 - 0.05f);
        EXPECT_TRUE(source.IsPlaying());
        RunSeconds(0.1f);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(AudioTest, DelaysLoopsAndOneShotsAreHeard) {
    AudioSource& source = Source(BLIP);
    source.loop = true;
    source.PlayDelayed(0.5f);
    EXPECT_EQ(Listen(0.45f).x, 0);
    // Long enough for the blip to have ended if it did not loop.
    Listen(2);
    EXPECT_GT(Listen(1).x, AUDIBLE);

    source.PlayOneShot(source.clip);
    source.PlayOneShot(source.clip);
    RunFrames();
    // One looping voice and two one-shots: the same clip overlaps itself instead of replacing what
    // already plays.
    EXPECT_EQ(Audio::VoiceCount(), 3u);
    Listen(1);
    EXPECT_EQ(Audio::VoiceCount(), 1u);

    // Clearing the flag while it plays lets the current round run out; nothing is cut off.
    source.loop = false;
    Listen(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Audio::VoiceCount(), 0u);
}

TEST_F(AudioTest, VolumeAndPlaceSetTheLevel) {
    Object::Create("Ear").Add<AudioListener>();
    AudioSource& source = Source(TUNE);
    const float full = Level(source).x;
    ASSERT_GT(full, AUDIBLE);

    source.volume = 0.5f;
    AudioListener::volume = 0.5f;
    // The two volumes multiply: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(Level(source).x / full, 0.25f, 0.01f);
    source.volume = AudioListener::volume = 1;

    source.rolloff = Rolloff::Linear;
    source.minDistance = 0;
    source.maxDistance = 10;
    const struct {
        // Linear rolloff from 0 to 10 leaves 1 - 5 / 10 = 0.5 at distance 5. Blend mixes that with
        // the flat level: 0.7 at distance 50 gives 0.3 * 1 + 0.7 * 0 = 0.3.
        float blend, distance, level;
    } cases[] = {{0, 50, 1}, {1, 0, 1}, {1, 5, 0.5f}, {1, 11, 0}, {0.7f, 50, 0.3f}};
    for (const auto& [blend, distance, level] : cases) {
        source.spatialBlend = blend;
        // Moved along y, so the sound leans to neither side and the left level alone can be
        // compared.
        source.GetObject().SetPosition({0, distance, 0});
        EXPECT_NEAR(Level(source).x / full, level, 0.01f) << blend << " at " << distance;
    }

    source.GetObject().SetPosition({5, 0, 0});
    const Vec2 sides = Level(source);
    EXPECT_GT(sides.y, 1.5f * sides.x);
    EXPECT_GT(sides.x, 0);
}

TEST_F(AudioTest, APauseIsSilentAndKeepsThePlace) {
    const std::function<void(bool)> pauses[] = {
        [](bool paused) { AudioListener::paused = paused; },
        [](bool paused) { World::SetPaused(PauseReason::SystemSheet, paused); },
    };
    for (const auto& setPaused : pauses) {
        AudioSource& source = Source(TUNE);
        source.Play();
        // Leaves 2 s to play. The pause below lasts 5 s, so a clock that ran on would finish the
        // clip before it resumes.
        Listen(source.clip.Length() - 2);
        setPaused(true);
        EXPECT_FALSE(IsHeard());
        RunSeconds(5);
        setPaused(false);
        EXPECT_TRUE(IsHeard());
        Listen(2);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_FALSE(IsHeard());
    }
}

TEST_F(AudioTest, MinimisingSilencesTheMusicWithoutAnotherFrame) {
    // Set before the first frame runs, in time for the source's start.
    Source(MUSIC).playOnStart = true;
    ASSERT_TRUE(IsHeard());
    World::SetPaused(PauseReason::Minimised, true);
    // Gives the fade its time, with no frame run since the pause; the silence has to come from the
    // pause itself.
    Audio::Hear(0.05);
    EXPECT_LT(std::ranges::max(Audio::Hear(0.2)), AUDIBLE / 10);
}

TEST_F(AudioTest, OnlySourcesThatRunAndPlayHoldAVoice) {
    // A thousand sources with a clip but no Play must take no voice.
    for (int i = 0; i < 1000; ++i) Source(TUNE);
    AudioSource& source = Source(TUNE);
    source.playOnStart = true;
    EXPECT_TRUE(IsHeard());
    EXPECT_EQ(Audio::VoiceCount(), 1u);

    source.GetObject().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(IsHeard());

    // No Play is needed here: playOnStart takes effect again when the object is activated.
    source.GetObject().SetActive(true);
    EXPECT_TRUE(IsHeard());
    source.GetObject().Destroy();
    EXPECT_FALSE(IsHeard());
    EXPECT_EQ(Audio::VoiceCount(), 0u);
}

/// It is read from its file as it plays. Through the loop's end and on, a sample dropped, doubled or late is caught.
TEST_F(AudioTest, TheMusicIsHeardSampleForSampleAndGoesSeamlesslyRoundItsLoop) {
    const auto baked = ReadWave(Application::AssetPath(std::string(MUSIC) + ".wav"));
    ASSERT_TRUE(baked);
    ASSERT_EQ(baked->format.channels, 2);
    ASSERT_EQ(baked->format.sampleRate, RATE);

    AudioSource& source = Source(MUSIC);
    source.loop = true;
    source.Play();
    RunFrames();

    // Heard without frames: the loopback tops the stream up as it goes.
    const double seconds = source.clip.Length() + 2;
    const std::vector<float> heard = Audio::Hear(seconds);
    ASSERT_EQ(heard.size(), 2 * std::size_t(std::lround(seconds * RATE)));
    // Makes sure that the comparison reaches more than a second past the loop's end.
    ASSERT_GT(heard.size(), baked->samples.size() + 2 * RATE);

    std::size_t wrong = 0;
    std::size_t first = heard.size();
    for (std::size_t i = 0; i < heard.size(); ++i) {
        const float expected = float(baked->samples[i % baked->samples.size()]) / FULL_SCALE_IN;
        // One 16-bit step is 1 / 32768, about 0.00003, so a sample off by a single step already
        // counts as wrong.
        if (std::abs(heard[i] - expected) <= SAMPLE_ERROR) continue;
        ++wrong;
        first = std::min(first, i / 2);
    }
    EXPECT_EQ(wrong, 0u) << "first at frame " << first;
}

TEST_F(AudioTest, TheMusicGoesOnFromWhereItWasPaused) {
    constexpr std::size_t SETTLING = 2048;  // frames in which the mixer may still ramp the voice up
    constexpr std::size_t COMPARED = RATE / 2;
    const auto baked = ReadWave(Application::AssetPath(std::string(MUSIC) + ".wav"));
    ASSERT_TRUE(baked);
    const auto sample = [&](std::size_t i) { return float(baked->samples[i]) / FULL_SCALE_IN; };

    AudioSource& source = Source(MUSIC);
    source.Play();
    RunSeconds(2);
    AudioListener::paused = true;
    RunSeconds(1);
    AudioListener::paused = false;
    RunFrames(2);
    const std::vector<float> heard = Audio::Hear(1);

    // The engine's clock says where within a frame or two; the samples must then agree exactly.
    std::optional<std::size_t> found;
    // Tries start frames from 1.9 s up to 2.2 s. Two seconds were played before the pause and two
    // frames after it, so the place is near 2.03 s; a clock that ran through the pause would put
    // it near 3 s, and a restart near 0, both outside the window.
    for (std::size_t start = RATE * 19 / 10; start < RATE * 22 / 10 && !found; ++start) {
        bool same = true;
        for (std::size_t i = 2 * SETTLING; i < 2 * (SETTLING + COMPARED) && same; ++i) {
            same = std::abs(heard[i] - sample(2 * start + i)) <= SAMPLE_ERROR;
        }
        if (same) found = start;
    }
    EXPECT_TRUE(found);
}

using AudioDevice = test::EngineTest;

TEST_F(AudioDevice, HavingNoneIsQuiet) {
    // Limits OpenAL Soft to ALSA and gives ALSA an empty configuration, so no device can be
    // opened. Both must be set before the start.
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    // Captures the process's stderr itself, so lines printed by the sound libraries count too.
    // Stop comes before the check to include what closing prints.
    testing::internal::CaptureStderr();
    Audio::Start(AudioOutput::Device);
    auto& source = Object::Create("Source").Add<AudioSource>();
    source.Play(AudioClip::Load(BLIP));
    Audio::Step();
    EXPECT_TRUE(source.IsPlaying());
    Audio::Stop();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(TimesLogged("no sound device"), 1);
}

}  // namespace
}  // namespace engine
