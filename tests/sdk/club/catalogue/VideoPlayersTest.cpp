/*
 * Plays videos from a local service through the inline player of the club page and through the
 * full-screen popup. The fixture starts the service, registers the popups and collects the tracked
 * events whose names start with video_. Tests call the controllers directly and wait with
 * RunUntil, since loading takes an unknown number of frames. Much of what they check is the shared
 * flag AudioListener::paused, which is set while a video plays with sound and must afterwards be
 * as the game had it.
 */
#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/Workers.h"
#include "platform/scene/Template.h"
#include "sdk/club/analytics/SubscriptionFirebaseAnalytics.h"
#include "sdk/club/kit/Frames.h"
#include "sdk/club/page/ClubPage.h"
#include "sdk/club/popups/PopupTemplates.h"
#include "sdk/club/texts/SubscriptionLocalizationManager.h"
#include "sdk/club/video/FullscreenVideoPopup.h"
#include "sdk/club/video/VideoActionsController.h"
#include "sdk/club/video/VideoTemplates.h"
#include "tests/support/sdk/SdkTest.h"

namespace ombrelo {
namespace {

using namespace engine;

TEST(VideoTimeTextTest, ShowsMinutesAndSecondsAndNoLengthThatIsUnknown) {
    // Fractions of a second are cut off, so 3.9 shows as 00:03 and 65.4 as 01:05. A position below
    // zero counts as zero, and a length of zero shows dashes.
    const std::tuple<double, double, const char*> cases[] = {
        {0, 0, "00:00 / --:--"}, {3.9, 4, "00:03 / 00:04"}, {65.4, 125, "01:05 / 02:05"}, {-1, 10, "00:00 / 00:10"}};
    for (const auto& [position, length, text] : cases) EXPECT_EQ(VideoTimeText(position, length), text);
}

class VideoPlayersTest : public test::SdkTest {
protected:
    VideoPlayersTest() {
        services.tweens = Tweens::Step;
        web = &StartServices();
        club::RegisterStandardPopups();
        club::RegisterVideoPopups();
        SubscriptionFirebaseAnalytics::TrackedEvent.Subscribe(this, [this](const std::string& name) {
            if (name.starts_with("video_")) reported.push_back(name);
        });
    }

    // Work still running on a worker could outlast the fixture, so it is waited for before the
    // members go.
    ~VideoPlayersTest() override { Workers::WaitForAll(); }

    std::string Url(const std::string& file) const { return web->Url() + "/club/catalogue/" + file; }

    /// The club page's video alone, playing the club video of the configuration.
    VideoActionsController& BuildInline() {
        return BuildInline(Translations{Json::Object().Set("subscription_video_url_v2", Url("club.mp4"))});
    }

    VideoActionsController& BuildInline(Translations texts) {
        // The texts are in place before the page is built, because the address of the video comes
        // from them.
        SubscriptionLocalizationManager::Instance().SetUIBindings(std::move(texts));
        Object& page = Template::Build({}, [](Object& root) {
            club::AddVideoSection(club::AddPage(club::AddClubCanvas(root, false), Stretch(), false));
        });
        RunFrames();
        // Taken from the page just built and not from the whole scene, so a second call in the
        // same test gets its own controller.
        return *page.InChildren<VideoActionsController>();
    }

    FullscreenVideoPopup* Popup() const {
        Object* popup = Object::Find(FullscreenVideoPopup::NAME);
        // Null while no popup is there, so waits have to test the result before they look inside
        // it.
        return popup ? popup->Get<FullscreenVideoPopup>() : nullptr;
    }

    tools::Services* web = nullptr;
    std::vector<std::string> reported;
};

TEST_F(VideoPlayersTest, TheInlineVideoStartsSilentAndSilencesTheGameOnlyWithItsSound) {
    VideoActionsController& inline_ = BuildInline();
    VideoPlayer& player = *inline_.parts.videoPlayer;
    EXPECT_TRUE(player.muted);
    inline_.ToggleFullscreen();  // before it ever started: nothing
    RunFrames();
    EXPECT_FALSE(Popup());

    inline_.Play();
    ASSERT_TRUE(RunUntil([&] { return player.IsPlaying(); }));
    EXPECT_TRUE(inline_.videoRT);
    EXPECT_FALSE(AudioListener::paused);
    // Turning the video's sound on is what pauses the game's audio. Pausing the video gives the
    // audio back without another touch of the mute button.
    inline_.ToggleMuteAudio();
    EXPECT_TRUE(AudioListener::paused);
    EXPECT_FALSE(inline_.parts.soundButtonToggleSprite->On());
    inline_.Pause();
    EXPECT_FALSE(AudioListener::paused);

    // It plays to the end: each mark once, the time text once for each second.
    inline_.Play();
    ASSERT_TRUE(RunUntil([&] { return inline_.ended; }, 10));
    // The list covers the play before the pause as well as the one after it, so resuming must not
    // report a mark twice.
    EXPECT_EQ(reported, (std::vector<std::string>{"video_watched_25", "video_watched_50", "video_watched_75",
                                                  "video_completed"}));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(AudioListener::paused);
}

TEST_F(VideoPlayersTest, WithoutAVideoTextPlayWarnsButWithAnEmptyOneItDoesNothing) {
    // An empty address stays silent, while a missing key brings the warning. The empty one goes
    // first, so that no warning from the other case can be lying about when its absence is
    // checked.
    VideoActionsController& empty = BuildInline(Translations{Json::Object().Set("subscription_video_url_v2", "")});
    empty.Play();
    RunFrames();
    EXPECT_FALSE(empty.parts.videoPlayer->IsWaiting());
    EXPECT_FALSE(Object::Find("WarningHeaderPopup"));

    BuildInline(Translations{Json::Object()}).Play();
    RunFrames();
    EXPECT_TRUE(Object::Find("WarningHeaderPopup"));
}

TEST_F(VideoPlayersTest, TheBarHidesAfterAWhileOfPlayAndATapShowsItBeforeItPauses) {
    FullscreenVideoPopup::Open(Url("game.mp4"));
    ASSERT_TRUE(RunUntil([&] { return Popup() && Popup()->parts.videoPlayer->IsPlaying(); }));
    FullscreenVideoPopup& popup = *Popup();
    const VideoControlsBar& bar = *popup.parts.videoControlsBar;
    VideoPlayer& player = *popup.parts.videoPlayer;
    // A tenth of a second past the limit, so that the check does not fall on the very moment of
    // hiding.
    RunSeconds(popup.parts.hideVideoControlsBarAfter + 0.1f);
    EXPECT_FALSE(bar.Shown);
    popup.OnClickableAreaClicked();
    EXPECT_TRUE(bar.Shown);
    EXPECT_TRUE(player.IsPlaying());
    // Only a tap while the bar is shown pauses. Once paused, the same wait that hid the bar before
    // must leave it up.
    popup.OnClickableAreaClicked();
    EXPECT_FALSE(player.IsPlaying());
    RunSeconds(popup.parts.hideVideoControlsBarAfter + 0.1f);
    EXPECT_TRUE(bar.Shown);
}

TEST_F(VideoPlayersTest, FullScreenTakesTheInlinePlayerAndGivesItBackStoppedWithSound) {
    AudioListener::paused = true;  // the game had silenced itself
    VideoActionsController& inline_ = BuildInline();
    VideoPlayer& player = *inline_.parts.videoPlayer;
    inline_.Play();
    ASSERT_TRUE(RunUntil([&] { return player.IsPlaying(); }));

    inline_.ToggleFullscreen();
    RunFrames();
    FullscreenVideoPopup* popup = Popup();
    ASSERT_TRUE(popup);
    // The popup works with the inline player itself, so player is still the object to look at:
    // full screen takes its mute away, and the way back does not restore it.
    EXPECT_TRUE(popup->existingVP);
    EXPECT_FALSE(player.muted);
    EXPECT_TRUE(popup->parts.fullscreenButtonToggleSprite->On());
    EXPECT_TRUE(AudioListener::paused);

    popup->ToggleFullscreen();
    // The popup object is gone once this succeeds, so its pointer must not be used below.
    ASSERT_TRUE(RunUntil([&] { return !Popup(); }));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.muted);
    EXPECT_TRUE(inline_.parts.videoRawImage->GetObject().IsActiveSelf());
    EXPECT_TRUE(AudioListener::paused);  // as the game had it
}

TEST_F(VideoPlayersTest, AGameVideoThatCannotBeHadWarnsAndClosesItsPopup) {
    FullscreenVideoPopup::Open(Url("missing.mp4"));
    RunFrames();
    ASSERT_TRUE(Popup());
    // The first frames show the popup waiting with its indicator. The failure comes later and
    // takes the popup away, which is why Popup() is asked anew each time.
    EXPECT_TRUE(Popup()->loadingIndicatorController->GetObject().IsActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return !Popup(); }));
    EXPECT_TRUE(Object::Find("WarningHeaderPopup"));
    EXPECT_FALSE(AudioListener::paused);
    TakeExceptions();
}

TEST_F(VideoPlayersTest, AGameVideoPlaysFullScreenWithItsSoundAndClosesAtItsEnd) {
    FullscreenVideoPopup::Open(Url("game.mp4"));
    ASSERT_TRUE(RunUntil([&] { return Popup() && Popup()->parts.videoPlayer->IsPlaying(); }));
    FullscreenVideoPopup& popup = *Popup();
    EXPECT_FALSE(popup.loadingIndicatorController->GetObject().IsActiveSelf());
    EXPECT_TRUE(AudioListener::paused);
    EXPECT_TRUE(popup.parts.playButtonToggleSprite->On());
    // A little over one second of the four, which the text cuts to 00:01.
    RunSeconds(1.2f);
    EXPECT_EQ(popup.parts.timeText->Text(), "00:01 / 00:04");
    ASSERT_TRUE(RunUntil([&] { return !Popup(); }, 10));
    EXPECT_FALSE(AudioListener::paused);
}

}  // namespace
}  // namespace ombrelo
