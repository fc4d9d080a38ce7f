/*
 * Holds the behaviour that the inline and the full-screen player share. Their owners call
 * StepControlsBar every frame, the time and progress updates while playing, and the button and
 * sound updates after a change of state. Tap and StepControlsBar share one countdown, which
 * decides when the bar hides.
 */
#include "sdk/club/video/VideoControls.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/audio/AudioListener.h"
#include "platform/render/Bitmap.h"
#include "sdk/club/kit/Motion.h"

namespace ombrelo {

using namespace engine;

void VideoControlsBar::Show(bool shown) {
    // Ends a fade still under way, so that it cannot pull the alpha against the new one. Touches
    // switch at once, not when the fade is over.
    Tweens::Cancel(m_showAnimationID);
    Shown = shown;
    if (!canvasGroup) return;
    club::SetTouchable(*canvasGroup, shown);
    m_showAnimationID = club::FadeTo(*canvasGroup, shown ? 1.0f : 0.0f);
}

TexturePtr CreateNewOptimalRenderTexture(int width, int height) {
    return Texture::FromBitmap(Bitmap::Blank(width, height), false);
}

std::string VideoTimeText(double position, double length) {
    const auto clock = [](double seconds) {
        // Drops the fraction and lifts negative values to 0. There are no hours: 75.9 gives
        // "01:15" and 3700 gives "61:40".
        const int whole = int(std::max(seconds, 0.0));
        return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
    };
    return clock(position) + " / " + (length > 0 ? clock(length) : "--:--");
}

void VideoParts::UpdateButtons(bool fullscreen) {
    const bool playing = videoPlayer && (videoPlayer->IsPlaying() || videoPlayer->IsWaiting());
    if (playButtonToggleSprite) playButtonToggleSprite->SetState(playing);
    if (centerPlayButtonToggleSprite) centerPlayButtonToggleSprite->SetState(playing);
    if (soundButtonToggleSprite) soundButtonToggleSprite->SetState(videoPlayer && videoPlayer->muted);
    if (fullscreenButtonToggleSprite) fullscreenButtonToggleSprite->SetState(fullscreen);
}

void VideoParts::UpdateGlobalAudio() {
    // Unlike the buttons, this leaves out waiting, so the game keeps its sound until the video
    // really plays. A game that was already paused stays paused either way.
    const bool withSound = videoPlayer && videoPlayer->IsPlaying() && !videoPlayer->muted;
    AudioListener::paused = withSound || audioListenerPausedFromGame;
}

void VideoParts::RestoreGlobalAudio() const {
    AudioListener::paused = audioListenerPausedFromGame;
}

void VideoParts::UpdateTime(bool force) {
    if (!videoPlayer || !timeText) return;
    const int second = int(videoPlayer->Position());
    if (!force && second == previousTime) return;
    previousTime = second;
    timeText->SetText(VideoTimeText(videoPlayer->Position(), videoPlayer->Length()));
}

void VideoParts::UpdateProgress() {
    // A video that does not tell its length shows none, since the player's progress then stays at 0.
    if (videoPlayer && progressBarView) progressBarView->SetFillPercent(videoPlayer->Progress());
}

void VideoParts::StepControlsBar(float seconds) {
    if (!videoControlsBar || !videoPlayer) return;
    if (!videoPlayer->IsPlaying() && !videoPlayer->IsWaiting()) {
        if (!videoControlsBar->Shown) {
            videoControlsBar->Show(true);
            // A bar that comes back gets the full time again, while one that was already shown
            // goes on with what is left.
            videoControlsBarShowTimer = hideVideoControlsBarAfter;
        }
    } else if (videoControlsBar->Shown) {
        videoControlsBarShowTimer -= seconds;
        if (videoControlsBarShowTimer <= 0) videoControlsBar->Show(false);
    }
}

void VideoParts::Tap(const std::function<void()>& togglePlay) {
    if (!videoControlsBar) return;
    if (videoControlsBar->Shown) return togglePlay();
    videoControlsBar->Show(true);
    videoControlsBarShowTimer = hideVideoControlsBarAfter;
}

void VideoParts::ShowFrames(const TexturePtr& texture) {
    if (videoPlayer) videoPlayer->targetTexture = texture;
    // A null texture clears the sprite as well as the player's target, which is how the picture is
    // detached.
    if (videoRawImage) videoRawImage->overrideSprite = texture ? SpriteId::FromTexture(texture) : SpriteId();
}

}  // namespace ombrelo
