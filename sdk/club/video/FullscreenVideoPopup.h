/// A video over the whole screen, with its sound: a game's from the catalogue, or the club screen's own.
#pragma once

#include "sdk/club/popups/SubscriptionPopup.h"
#include "sdk/club/video/VideoControls.h"

namespace ombrelo {

class FullscreenVideoPopup : public SubscriptionPopup {
public:
    static constexpr const char* NAME = "FullscreenVideoPopup";

    VideoParts parts;
    engine::Ref<LoadingIndicatorController> loadingIndicatorController;
    bool existingVP = false;  // the player belongs to the club screen's inline video

    /// With a player of its own.
    static void Open(const std::string& url);

    /// Shows what `player` plays, and stops it when it closes.
    static FullscreenVideoPopup& Open(engine::VideoPlayer& player);

    void TogglePlayVideo();
    void ToggleMuteAudio();
    void ToggleFullscreen() { StopAndClose(); }
    void OnClickableAreaClicked() {
        parts.Tap([this] { TogglePlayVideo(); });
    }

    void Show() override {}

protected:
    void OnDeactivated() override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Setup(engine::VideoPlayer& player);
    void ShowUrl(const std::string& url);
    void ShowExistingPlayer();
    void FadeInThenPlay();

    void OnStarted();
    void OnFailed();
    void StopAndClose();
    void Refresh();

    engine::TexturePtr m_ownTarget;
};

}  // namespace ombrelo
