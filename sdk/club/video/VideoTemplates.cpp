/*
 * Builds the full-screen video popup and registers the builder under FullscreenVideoPopup::NAME.
 * The Open functions create the popup by that same name, so registration has to come before the
 * first of them.
 */
#include "sdk/club/video/VideoTemplates.h"

#include "sdk/club/video/FullscreenVideoPopup.h"
#include "sdk/club/video/VideoArea.h"

namespace ombrelo::club {

using namespace engine;

namespace {

constexpr float BAR_HEIGHT = 84;
constexpr Color BACKDROP = Rgb(0x1d1426);

void BuildFullscreenVideo(Object& root, bool portrait) {
    Canvas& canvas = AddClubCanvas(root, portrait);
    auto& popup = root.Add<FullscreenVideoPopup>();
    // FullscreenVideoPopup::Open with a URL requires a player on this very object. The popup does
    // not use it when another player is handed in.
    root.Add<VideoPlayer>();
    popup.rootCanvas = canvas;
    popup.rootCanvasGroup = root.Add<CanvasGroup>();
    popup.holder = AddImage(canvas, "Backdrop", Stretch(), {.color = BACKDROP}).GetRect();

    const RectTransform& area = AddSafeArea(*popup.holder);
    const VideoButtons buttons = AddVideoArea(area, popup.parts, "Fullscreen", BAR_HEIGHT);
    popup.loadingIndicatorController = LoadingIndicatorController::AddTo(area, CLEAR);

    buttons.area.OnClick.Subscribe(&popup, &FullscreenVideoPopup::OnClickableAreaClicked);
    buttons.play.OnClick.Subscribe(&popup, &FullscreenVideoPopup::TogglePlayVideo);
    buttons.centerPlay.OnClick.Subscribe(&popup, &FullscreenVideoPopup::TogglePlayVideo);
    buttons.sound.OnClick.Subscribe(&popup, &FullscreenVideoPopup::ToggleMuteAudio);
    // ToggleFullscreen stops the video and closes the popup, so here this button is the way out.
    buttons.fullscreen.OnClick.Subscribe(&popup, &FullscreenVideoPopup::ToggleFullscreen);
}

}  // namespace

void RegisterVideoPopups() {
    RegisterPopupPair(FullscreenVideoPopup::NAME, BuildFullscreenVideo);
}

}  // namespace ombrelo::club
