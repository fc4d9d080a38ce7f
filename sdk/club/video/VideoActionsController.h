/// The club screen's own video, which plays inline in its page, silent until asked, and can go full screen.
#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/controls/ScrollView.h"
#include "sdk/club/video/VideoControls.h"

namespace ombrelo {

class VideoActionsController : public engine::Component {
public:
    engine::Ref<engine::Canvas> rootCanvas;
    engine::Ref<engine::ScrollView> rootScrollRect;
    engine::Ref<engine::RectTransform> groupRootRT;  // the video's rectangle in the page
    engine::Ref<engine::Image> thumbnail;            // while no frame is shown
    VideoParts parts;
    float videoGroupAspectRatio = 1;  // its height as a share of its width

    /// Made when the video first starts.
    engine::TexturePtr videoRT;
    bool watched_25 = false, watched_50 = false, watched_75 = false, watched_100 = false;
    bool ended = false;

    void TogglePlayVideo();
    void ToggleMuteAudio();
    void ToggleFullscreen();
    void OnClickableAreaClicked();

    void Play();
    void Pause();
    void Stop();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnStarted();
    void OnEnded();
    void OnFailed();
    void Refresh();
    void ReportProgress();
    void CentreInPage();
    void ShowThumbnail(bool shown);

    engine::TweenId m_scrollID = 0;
};

}  // namespace ombrelo
