/*
 * Plays a video in a popup, either from a URL in the popup's own player or by taking over a player
 * that is handed in. Both ways run Setup first, which stores the player and subscribes to it,
 * because the Show methods use parts.videoPlayer without a check. OnStarted then swaps the loading
 * indicator for the picture. The end of the video, a failure and the fullscreen button all lead to
 * StopAndClose, and OnDestroy gives back the texture and the global sound state.
 */
#include "sdk/club/video/FullscreenVideoPopup.h"

#include "platform/audio/AudioListener.h"
#include "platform/base/Time.h"
#include "sdk/club/popups/WarningHeaderPopup.h"
#include "sdk/club/texts/SubscriptionLocalizationManager.h"

namespace ombrelo {

using namespace engine;

void FullscreenVideoPopup::Open(const std::string& url) {
    auto& popup = Create<FullscreenVideoPopup>(NAME);
    popup.Setup(popup.GetObject().Require<VideoPlayer>());
    popup.ShowUrl(url);
}

FullscreenVideoPopup& FullscreenVideoPopup::Open(VideoPlayer& player) {
    auto& popup = Create<FullscreenVideoPopup>(NAME);
    popup.Setup(player);
    popup.ShowExistingPlayer();
    return popup;
}

void FullscreenVideoPopup::OnCreate() {
    // Read before Setup runs, since Refresh overwrites the global flag and OnDestroy puts this
    // value back.
    parts.audioListenerPausedFromGame = AudioListener::paused;
}

void FullscreenVideoPopup::Setup(VideoPlayer& player) {
    parts.videoPlayer = player;
    player.OnStarted.Subscribe(this, &FullscreenVideoPopup::OnStarted);
    player.OnEnded.Subscribe(this, &FullscreenVideoPopup::StopAndClose);
    player.OnFailed.Subscribe(this, [this](const std::string&) { OnFailed(); });
    if (parts.videoRawImage) parts.videoRawImage->GetObject().SetActive(false);
    if (loadingIndicatorController) loadingIndicatorController->Enable();
    if (parts.centerPlayButtonToggleSprite) {
        parts.centerPlayButtonToggleSprite->GetObject().Parent()->SetActive(false);
    }
    Refresh();
    parts.UpdateTime(true);
    parts.UpdateProgress();
}

void FullscreenVideoPopup::ShowUrl(const std::string& url) {
    VideoPlayer& player = *parts.videoPlayer;
    player.SetUrl(url);
    player.Prepare();
    parts.videoControlsBarShowTimer = parts.hideVideoControlsBarAfter;
    player.muted = false;
    FadeInThenPlay();
}

void FullscreenVideoPopup::ShowExistingPlayer() {
    existingVP = true;
    parts.videoControlsBarShowTimer = parts.hideVideoControlsBarAfter;
    parts.videoPlayer->muted = false;
    // A player that already runs skips the fade, and OnStarted is called by hand because the popup
    // subscribed only after the video had begun.
    if (!parts.videoPlayer->IsPlaying()) return FadeInThenPlay();
    if (rootCanvasGroup) club::SetTouchable(*rootCanvasGroup, true);
    OnStarted();
}

void FullscreenVideoPopup::FadeInThenPlay() {
    if (!rootCanvasGroup) return parts.videoPlayer->Play();
    rootCanvasGroup->alpha = 0;
    club::SetTouchable(*rootCanvasGroup, true);
    // Playback waits for the end of the fade, so no part of the video runs while the popup is
    // still appearing. The player is checked again because the callback runs later.
    club::FadeTo(*rootCanvasGroup, 1, [this] {
        if (parts.videoPlayer) parts.videoPlayer->Play();
        Refresh();
    });
}

void FullscreenVideoPopup::OnFrame() {
    if (!parts.videoPlayer) return;
    if (parts.videoPlayer->IsPlaying()) {
        parts.UpdateTime();
        parts.UpdateProgress();
    }
    parts.StepControlsBar(Time::Delta());
}

void FullscreenVideoPopup::OnStarted() {
    VideoPlayer& player = *parts.videoPlayer;
    // A player handed in with a target keeps it, so its owner's texture goes on receiving the
    // frames. Only a texture made here goes into m_ownTarget, which is how OnDestroy tells the two
    // cases apart.
    if (!player.targetTexture) {
        m_ownTarget = CreateNewOptimalRenderTexture(player.Width(), player.Height());
        player.targetTexture = m_ownTarget;
    }
    parts.ShowFrames(player.targetTexture);
    if (parts.videoRawImage) parts.videoRawImage->GetObject().SetActive(true);
    if (loadingIndicatorController) loadingIndicatorController->InstantDisable();
    if (parts.centerPlayButtonToggleSprite) {
        parts.centerPlayButtonToggleSprite->GetObject().Parent()->SetActive(true);
    }
    Refresh();
}

void FullscreenVideoPopup::OnFailed() {
    // Without this the spinner would turn for ever over a video that never comes.
    WarningHeaderPopup::Open(ClubText("failed_loading_video"));
    StopAndClose();
}

void FullscreenVideoPopup::StopAndClose() {
    if (parts.videoPlayer) parts.videoPlayer->Stop();
    Refresh();
    Close();
}

void FullscreenVideoPopup::TogglePlayVideo() {
    if (!parts.videoPlayer) return;
    VideoPlayer& player = *parts.videoPlayer;
    // Waiting counts as playing, so a press while the video is still loading pauses it instead of
    // calling Play again.
    player.IsPlaying() || player.IsWaiting() ? player.Pause() : player.Play();
    Refresh();
}

void FullscreenVideoPopup::ToggleMuteAudio() {
    if (!parts.videoPlayer) return;
    parts.videoPlayer->muted = !parts.videoPlayer->muted;
    Refresh();
}

void FullscreenVideoPopup::Refresh() {
    parts.UpdateButtons(true);
    parts.UpdateGlobalAudio();
}

void FullscreenVideoPopup::OnDeactivated() {
    SubscriptionPopup::OnDeactivated();
    if (!parts.videoPlayer) return;
    // A player that was handed in can outlive the popup, so it must not keep handlers bound to it.
    parts.videoPlayer->OnStarted.Unsubscribe(this);
    parts.videoPlayer->OnEnded.Unsubscribe(this);
    parts.videoPlayer->OnFailed.Unsubscribe(this);
}

void FullscreenVideoPopup::OnDestroy() {
    if (parts.videoRawImage) parts.videoRawImage->overrideSprite = {};
    parts.RestoreGlobalAudio();
    // Clears the target only while it is still the popup's own texture; one that belongs to the
    // player's owner stays in place.
    if (parts.videoPlayer && m_ownTarget && parts.videoPlayer->targetTexture == m_ownTarget) {
        parts.videoPlayer->targetTexture = nullptr;
    }
    m_ownTarget.reset();
}

}  // namespace ombrelo
