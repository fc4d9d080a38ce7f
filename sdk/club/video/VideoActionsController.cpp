/*
 * Drives the video inside the club page. OnEnable subscribes to the player and gives it the
 * configured URL, taps play or pause it, and OnFrame keeps the height, time, progress, controls
 * bar and viewing marks up to date. Changes of state end in Refresh, so the buttons and the global
 * sound flag follow the player. For full screen the same player is lent to FullscreenVideoPopup,
 * and the OnClosed handler brings the inline picture back. The texture made at the first start is
 * kept until OnDestroy.
 */
#include "sdk/club/video/VideoActionsController.h"

#include <optional>

#include "platform/animation/Tweens.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/layout/LayoutElement.h"
#include "sdk/club/analytics/SubscriptionFirebaseAnalytics.h"
#include "sdk/club/kit/Motion.h"
#include "sdk/club/popups/WarningHeaderPopup.h"
#include "sdk/club/texts/SubscriptionLocalizationManager.h"
#include "sdk/club/video/FullscreenVideoPopup.h"

namespace ombrelo {

using namespace engine;

namespace {

using Analytics = SubscriptionFirebaseAnalytics;

constexpr const char* VIDEO_URL_KEY = "subscription_video_url_v2";

/// None while the club configuration has no such text; empty where it gives the club no video.
std::optional<std::string> ConfiguredUrl() {
    const Translations& texts = SubscriptionLocalizationManager::Instance().current_translations;
    // The type is checked first to keep a missing text apart from an empty one: Play shows the
    // failure popup for the first and quietly does nothing for the second.
    if (!texts.texts[VIDEO_URL_KEY].IsString()) return std::nullopt;
    return texts[VIDEO_URL_KEY];
}

void ShowFailure() {
    WarningHeaderPopup::Open(ClubText("failed_loading_video"));
}

}  // namespace

void VideoActionsController::OnCreate() {
    // Saved before this video touches the global flag; UpdateGlobalAudio and RestoreGlobalAudio
    // both fall back to it.
    parts.audioListenerPausedFromGame = AudioListener::paused;
    if (parts.videoPlayer) parts.videoPlayer->Prepare();
    parts.videoControlsBarShowTimer = parts.hideVideoControlsBarAfter;
    if (parts.videoPlayer) parts.videoPlayer->muted = true;
    Scenes::OnLoaded.Subscribe(this, [this](Scene&) { Pause(); });
}

void VideoActionsController::OnEnable() {
    if (!parts.videoPlayer) return;
    VideoPlayer& player = *parts.videoPlayer;
    player.OnStarted.Subscribe(this, &VideoActionsController::OnStarted);
    player.OnEnded.Subscribe(this, &VideoActionsController::OnEnded);
    player.OnFailed.Subscribe(this, [this](const std::string&) { OnFailed(); });
    ShowThumbnail(true);
    // With no usable URL yet the player is left as it is. Play asks the configuration again when
    // the player's URL is empty, so texts that arrive later still work.
    if (const auto url = ConfiguredUrl(); url && !url->empty()) player.SetUrl(*url);
    Refresh();
    parts.UpdateTime(true);
    parts.UpdateProgress();
}

void VideoActionsController::OnDisable() {
    if (!parts.videoPlayer) return;
    parts.videoPlayer->OnStarted.Unsubscribe(this);
    parts.videoPlayer->OnEnded.Unsubscribe(this);
    parts.videoPlayer->OnFailed.Unsubscribe(this);
}

void VideoActionsController::OnFrame() {
    if (groupRootRT) {
        // A width of 600 with a ratio of 0.5 gives a height of 300. The value is set only when it
        // differs, so an unchanged width does not touch the layout every frame.
        const float height = groupRootRT->Width() * videoGroupAspectRatio;
        auto* element = groupRootRT->GetObject().Get<LayoutElement>();
        if (element && element->Values().preferred.y != height) element->SetPreferred(Vertical, height);
    }
    if (!parts.videoPlayer) return;
    if (parts.videoPlayer->IsPlaying()) {
        parts.UpdateTime();
        parts.UpdateProgress();
    }
    parts.StepControlsBar(Time::Delta());
    ReportProgress();
}

void VideoActionsController::ReportProgress() {
    const float progress = parts.videoPlayer->Progress();
    // Only the highest mark reached counts, so a jump reports no mark below it.
    const auto mark = [](bool& reported, const Analytics::SubEvent& event) {
        // std::exchange sets the flag and returns its old value, so the event goes out only the
        // first time. A jump from 0.3 to 0.8 sends the 75 mark and not the 50 one, but playing
        // again from 0.6 afterwards still sends 50.
        if (!std::exchange(reported, true)) event();
    };
    if (progress >= 1) {
        mark(watched_100, Analytics::CompletedVideo);
    } else if (progress >= 0.75f) {
        mark(watched_75, Analytics::WatchedVideo75);
    } else if (progress >= 0.5f) {
        mark(watched_50, Analytics::WatchedVideo50);
    } else if (progress >= 0.25f) {
        mark(watched_25, Analytics::WatchedVideo25);
    }
}

void VideoActionsController::TogglePlayVideo() {
    if (!parts.videoPlayer) return;
    parts.videoPlayer->IsPlaying() || parts.videoPlayer->IsWaiting() ? Pause() : Play();
}

void VideoActionsController::ToggleMuteAudio() {
    if (!parts.videoPlayer) return;
    parts.videoPlayer->muted = !parts.videoPlayer->muted;
    Refresh();
}

void VideoActionsController::ToggleFullscreen() {
    // videoRT exists only after the first start, so full screen is refused until the video has run
    // once.
    if (!videoRT || !parts.videoPlayer) return;
    // The popup works on the same player while this controller stays subscribed, so both receive
    // its events. Open also saves the global sound flag, which this video may already have set,
    // hence the assignment that follows.
    FullscreenVideoPopup& popup = FullscreenVideoPopup::Open(*parts.videoPlayer);
    popup.parts.audioListenerPausedFromGame = parts.audioListenerPausedFromGame;  // not what this video has paused
    if (parts.videoRawImage) parts.videoRawImage->GetObject().SetActive(false);
    if (thumbnail) thumbnail->GetObject().SetActive(true);
    popup.OnClosed.Subscribe(this, [this] {
        ShowThumbnail(false);
        Refresh();
        parts.UpdateTime(true);
        parts.UpdateProgress();
    });
}

void VideoActionsController::OnClickableAreaClicked() {
    parts.Tap([this] { TogglePlayVideo(); });
    CentreInPage();
    Analytics::ClickedOnVideo();
}

void VideoActionsController::CentreInPage() {
    if (!rootScrollRect || !groupRootRT || !rootScrollRect->content || !rootScrollRect->viewport) return;
    ScrollView& scroll = *rootScrollRect;
    RectTransform& content = *scroll.content;
    const Rect view = scroll.viewport->LocalRect();
    // Measured in the viewport's space, like the view rectangle, so that the two centres can be
    // subtracted.
    const Rect bounds = groupRootRT->BoundsIn(scroll.viewport->GetObject());
    const Vec2 from = content.AnchoredPosition();
    // The page's two ends, where the scroll view itself would stop.
    scroll.SetNormalizedPosition(Vertical, 0);
    const float bottom = content.AnchoredPosition().y;
    scroll.SetNormalizedPosition(Vertical, 1);
    const float top = content.AnchoredPosition().y;
    content.SetAnchoredPosition(from);
    // With the content at 200, the view's centre at -400 and the video's at -700, the wanted
    // position is 200 + 300 = 500. If the ends are 0 and 450, it becomes 450.
    const float wanted = from.y + (view.Center().y - bounds.Center().y);
    // std::clamp needs its lower bound first, and min and max provide that whichever end has the
    // larger value.
    const float to = std::clamp(wanted, std::min(top, bottom), std::max(top, bottom));

    scroll.StopMovement();
    // The scroll view is off during the tween so that the two do not move the content against each
    // other; onComplete turns it on again. An earlier tween is cancelled first, so quick taps do
    // not leave two running.
    scroll.SetEnabled(false);
    Tweens::Cancel(m_scrollID);
    m_scrollID = Tweens::Value<float>(content.GetObject(), content.AnchoredPosition().y, to, club::MOTION_SECONDS,
                                      [&content](float y) {
                                          content.SetAnchoredPosition({content.AnchoredPosition().x, y});
                                      },
                                      {.ease = Ease::SineInOut, .onComplete = [&scroll] { scroll.SetEnabled(true); }});
}

void VideoActionsController::Play() {
    if (!parts.videoPlayer) return;
    VideoPlayer& player = *parts.videoPlayer;
    if (player.IsPlaying() || player.IsWaiting()) return;
    if (player.Url().empty()) {
        const auto url = ConfiguredUrl();
        if (!url) return ShowFailure();
        player.SetUrl(*url);
    }
    // Still empty here means the configuration deliberately gives no video, so no failure is
    // shown.
    if (player.Url().empty()) return;
    player.Play();
    Refresh();
}

void VideoActionsController::Pause() {
    if (!parts.videoPlayer) return;
    if (parts.videoPlayer->IsPlaying() || parts.videoPlayer->IsWaiting()) parts.videoPlayer->Pause();
    Refresh();
}

void VideoActionsController::Stop() {
    if (!parts.videoPlayer) return;
    parts.videoPlayer->Stop();
    Refresh();
}

void VideoActionsController::OnStarted() {
    ended = false;
    // Made once, when the player has started and its size can be asked for; later starts reuse it.
    // The thumbnail gives way to the picture at the same moment.
    if (!videoRT) {
        videoRT = CreateNewOptimalRenderTexture(parts.videoPlayer->Width(), parts.videoPlayer->Height());
        parts.ShowFrames(videoRT);
        ShowThumbnail(false);
    }
    Refresh();
}

void VideoActionsController::OnEnded() {
    ended = true;
    // Stop also refreshes, so the buttons and the game's sound follow the end of the video. ended
    // stays true until the next OnStarted.
    Stop();
}

void VideoActionsController::OnFailed() {
    ShowFailure();
    Refresh();
}

void VideoActionsController::Refresh() {
    parts.UpdateButtons(false);
    parts.UpdateGlobalAudio();
}

void VideoActionsController::ShowThumbnail(bool shown) {
    if (thumbnail) thumbnail->GetObject().SetActive(shown);
    if (parts.videoRawImage) parts.videoRawImage->GetObject().SetActive(!shown);
}

void VideoActionsController::OnDestroy() {
    // The player and the image let go of the texture before this reference to it is dropped.
    parts.ShowFrames(nullptr);
    videoRT.reset();
    parts.RestoreGlobalAudio();
}

}  // namespace ombrelo
