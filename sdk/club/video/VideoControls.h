/// What the club's two video players share: the fading bar of buttons, and the rules for its buttons, time, progress
/// and the game's sound.
#pragma once

#include "platform/ui/Elements.h"
#include "platform/video/VideoPlayer.h"
#include "sdk/club/kit/Toggles.h"
#include "sdk/club/popups/LoadingIndicatorController.h"

namespace ombrelo {

class VideoControlsBar : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool Shown = true;

    /// Fades in or out, and takes touches exactly while shown.
    void Show(bool shown);
    void ToggleShow() { Show(!Shown); }

private:
    engine::TweenId m_showAnimationID = 0;
};

/// A picture of the video's size for its frames. The caller owns it.
engine::TexturePtr CreateNewOptimalRenderTexture(int width, int height);

/// "mm:ss / mm:ss"; a length that the file does not tell is "--:--".
std::string VideoTimeText(double position, double length);

/// The parts of one player's screen, and the rules that both players follow.
struct VideoParts {
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Image> videoRawImage;  // shows the frames
    engine::Ref<engine::Label> timeText;
    engine::Ref<club::ToggleSprite> playButtonToggleSprite, soundButtonToggleSprite, fullscreenButtonToggleSprite,
        centerPlayButtonToggleSprite;
    engine::Ref<ProgressBarView> progressBarView;
    engine::Ref<VideoControlsBar> videoControlsBar;
    float hideVideoControlsBarAfter = 3;  // seconds of playing until the bar hides
    float videoControlsBarShowTimer = 0;
    int previousTime = -1;  // whole seconds last written to the time text
    bool audioListenerPausedFromGame = false;

    void UpdateButtons(bool fullscreen);

    /// The game is silent while the video plays with sound, and as it was otherwise.
    void UpdateGlobalAudio();
    void RestoreGlobalAudio() const;

    /// Writes only when the shown second changes, unless forced.
    void UpdateTime(bool force = false);
    void UpdateProgress();

    /// Shows the bar while paused, and hides it after a while of playing.
    void StepControlsBar(float seconds);

    /// With the bar shown a tap plays or pauses, otherwise it shows the bar.
    void Tap(const std::function<void()>& togglePlay);

    /// The frames from now on go into `texture` and are shown.
    void ShowFrames(const engine::TexturePtr& texture);
};

}  // namespace ombrelo
