/*
 * Makes a short film, serves it from a local web server and plays it, checking pictures, sound,
 * position and events. Serve gives the address, Plays waits until the player either starts or
 * fails, and Listen then runs frames and measures the sound. The audio goes to a loopback that the
 * cases can read, and it is stepped once a frame as the present service. One case skips the player
 * and asks the decoder for pictures directly.
 */
#include <cmath>
#include <fstream>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/Application.h"
#include "platform/base/ReadFile.h"
#include "platform/base/Workers.h"
#include "platform/net/WebRequest.h"
#include "platform/scene/Object.h"
#include "platform/video/VideoModule.h"
#include "platform/video/VideoPlayer.h"
#include "tests/support/EngineTest.h"
#include "tools/bake/film/Film.h"
#include "tools/services/server/Certificate.h"
#include "tools/services/server/Server.h"

namespace engine {
namespace {

constexpr int WIDTH = 66;  // no multiple of what the scaler likes
constexpr int HEIGHT = 38;
// Parts sound from silence: the hum peaks at 0.5, ten times as high.
constexpr float AUDIBLE = 0.05f;

/// A second of red and a second of blue, with a hum.
std::string MakeFilm(const std::string& name, bool live = false) {
    tools::Film film{.width = WIDTH, .height = HEIGHT, .frameRate = 10, .frameCount = 20, .live = live};
    film.draw = [](int frame) {
        Bitmap picture = Bitmap::Blank(WIDTH, HEIGHT);
        // Frames 0 to 9 fill channel 0 and the rest channel 2, so the colour tells which second a
        // picture comes from.
        for (int i = 0; i < WIDTH * HEIGHT; ++i) picture.At(i % WIDTH, i / WIDTH)[frame < 10 ? 0 : 2] = 255;
        return picture;
    };
    film.sampleRate = 22050;
    // At 22050 samples a second, a sine of i / 8 is a tone of about 439 Hz.
    for (int i = 0; i < 2 * film.sampleRate; ++i) film.sound.push_back(0.5f * std::sin(float(i) / 8));
    tools::WriteFilm(Application::DataPath(name), film);
    return ReadFile(Application::DataPath(name)).value();
}

class VideoPlayerTest : public test::EngineTest {
protected:
    VideoPlayerTest() {
        Audio::Start(AudioOutput::Loopback);
        services.present = Audio::Step;
        player->OnEnded.Subscribe(this, [this] { ++ends; });
        player->OnFailed.Subscribe(this, [this](const std::string&) { ++failures; });
    }

    ~VideoPlayerTest() override {
        // Runs before the members are destroyed, so no worker is still busy when the audio stops
        // and the server goes.
        Workers::WaitForAll();
        Audio::Stop();
    }

    std::string Serve(std::string file, const tools::Certificate* certificate = nullptr) {
        // Replaces the server before, so an address from an earlier call is no longer served. The
        // handler keeps its own copy of the file, because it is called after this method has
        // returned. Any path but the two special ones gets the file.
        m_server.emplace(certificate).Start([file](tools::Request request) -> tools::Response {
            if (request.path == "/missing") return {.status = 404};
            if (request.path == "/redirect") return {.status = 302, .headers = {{"Location", request.params["to"]}}};
            return {file};
        });
        return m_server->Url();
    }

    /// Whether it begins to play, rather than fail.
    bool Plays(const std::string& url) {
        // Failures add up over a case, so the wait looks for one more than before, not for the
        // first.
        const int failuresBefore = failures;
        player->SetUrl(url);
        player->Play();
        EXPECT_TRUE(RunUntil([&] { return player->IsPlaying() || failures > failuresBefore; })) << url;
        return player->IsPlaying();
    }

    /// Runs a third of a second, and returns the level of its last frame's sound.
    float Listen() {
        std::vector<float> samples;
        for (int frame = 0; frame < 20; ++frame) {
            RunFrames();
            // Each frame's samples replace the last, so a change made just before the call has 19
            // frames to take effect. One frame holds about seven waves of the hum, enough to meet
            // its peak.
            samples = Audio::Hear(1.0 / 60);
        }
        return *std::max_element(samples.begin(), samples.end());
    }

    Ref<VideoPlayer> player = &Object::Create("Video").Add<VideoPlayer>();
    int ends = 0;
    int failures = 0;

private:
    std::optional<tools::Server> m_server;
};

TEST_F(VideoPlayerTest, DecodesThePictureThatIsDueWithAModuleLoadedOnFirstUse) {
    const auto moduleIsLoaded = [] {
        std::string maps;
        // The file has no null character, so reading up to one takes in all of its lines at once.
        std::getline(std::ifstream("/proc/self/maps"), maps, '\0');
        return maps.find("video_ffmpeg") != std::string::npos;
    };
    // Holds only in a process where nothing has loaded the module yet.
    EXPECT_FALSE(moduleIsLoaded());
    const auto decoder = OpenVideoFile(MakeFilm("film.mp4"));
    EXPECT_TRUE(moduleIsLoaded());
    EXPECT_NEAR(decoder->Contents().SoundLength(), 2, 0.1);

    // The last time lies before the one ahead of it, so the decoder must also go back.
    for (const auto& [time, channel] : {std::pair{0.0, 0}, {1.5, 2}, {0.5, 0}}) {
        const Bitmap picture{WIDTH, HEIGHT, decoder->PictureAt(time).pixels};
        ASSERT_EQ(picture.pixels.size(), std::size_t(WIDTH * HEIGHT * Bitmap::CHANNELS));
        // The far corner shows whether rows are packed without padding at this odd width. The
        // bounds below leave room for lossy compression.
        const std::uint8_t* corner = picture.At(WIDTH - 1, HEIGHT - 1);
        EXPECT_GT(corner[channel], 230) << time;
        EXPECT_LT(corner[2 - channel], 25) << time;
        EXPECT_EQ(corner[3], 255);
    }
    // At 10 frames a second, 0.51 falls within the picture already given for 0.5, so there is no
    // new one to hand over.
    EXPECT_TRUE(decoder->PictureAt(0.51).pixels.empty());
    EXPECT_TRUE(decoder->PictureAt(2).isLast);
}

TEST_F(VideoPlayerTest, IsHeardOverAPausedListenerUnlessMutedOrPausedAndPlaysToItsEnd) {
    AudioListener::paused = true;
    player->targetTexture = Texture::FromBitmap(Bitmap::Blank(WIDTH, HEIGHT), false);
    ASSERT_TRUE(Plays(Serve(MakeFilm("film.mp4"))));
    EXPECT_NEAR(player->Length(), 2, 0.1);
    EXPECT_GT(Listen(), AUDIBLE);
    EXPECT_GT(Listen(), AUDIBLE);

    player->muted = true;
    EXPECT_LT(Listen(), AUDIBLE);
    player->muted = false;
    player->Pause();
    EXPECT_LT(Listen(), AUDIBLE);
    // Three calls of Listen played a third of a second each, the muted one included. The fourth
    // ran while paused and added nothing.
    EXPECT_NEAR(player->Position(), 1, 0.05);

    player->Play();
    EXPECT_GT(Listen(), AUDIBLE);
    EXPECT_TRUE(RunUntil([&] { return player->Progress() == 1; }));
    EXPECT_TRUE(RunUntil([&] { return ends == 1; }));
    // The end rewinds the player, so the next Play starts from the beginning.
    EXPECT_EQ(player->Position(), 0);

    player->Play();
    EXPECT_GT(Listen(), AUDIBLE);
    player->GetObject().Destroy();
    EXPECT_LT(Listen(), AUDIBLE);
    EXPECT_EQ(Audio::VoiceCount(), 0u);
}

TEST_F(VideoPlayerTest, AVideoOfUnknownLengthShowsNoProgressAndStillEnds) {
    ASSERT_TRUE(Plays(Serve(MakeFilm("film.mkv", true))));
    RunSeconds(1);
    EXPECT_EQ(player->Length(), 0);
    EXPECT_EQ(player->Progress(), 0);
    EXPECT_TRUE(RunUntil([&] { return ends == 1; }));
}

TEST_F(VideoPlayerTest, PlaysNoLocalFileAndNothingDamagedAndRecovers) {
    const std::string film = MakeFilm("film.mp4");
    const std::string path = Application::DataPath("film.mp4");
    const std::string server = Serve(film);
    // The file at this path exists and is a sound film, so each refusal is due to the way it is
    // reached, or for the last address to the 404.
    for (const std::string& url :
         {path, "file://" + path, "concat:" + path, server + "/redirect?to=file://" + path, server + "/missing"}) {
        EXPECT_FALSE(Plays(url)) << url;
    }
    // An empty file, a web page, half a film, and two playlists that point back to the local film.
    for (const std::string& file :
         {std::string(), std::string("<html>"), film.substr(0, film.size() / 2),
          "ffconcat version 1.0\nfile " + path + "\n",
          "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\nfile://" + path + "\n#EXT-X-ENDLIST\n"}) {
        EXPECT_FALSE(Plays(Serve(file))) << file.substr(0, 8);
    }
    // The same player has failed ten times by now and must still work.
    EXPECT_TRUE(Plays(Serve(film)));
}

TEST_F(VideoPlayerTest, TrustsOnlyKnownCertificates) {
    const tools::Certificate certificate;
    const std::string url = Serve(MakeFilm("film.mp4"), &certificate);
    EXPECT_FALSE(Plays(url));

    Network::caFile = Application::DataPath("trusted.pem");
    // The temporary stream closes at the end of this statement, so the certificate is on disk
    // before the player connects.
    std::ofstream(Network::caFile) << certificate.ToPem();
    // The same server is now accepted, and a redirect within it is followed.
    EXPECT_TRUE(Plays(url + "/redirect?to=/film.mp4"));
}

}  // namespace
}  // namespace engine
