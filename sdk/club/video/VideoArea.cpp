/*
 * Builds the widgets of a video player and stores them in a VideoParts, whose methods later drive
 * them. The buttons are returned without handlers, and the caller subscribes its own, so the
 * inline and the full-screen player can share one layout. Sizes in the bar follow from barHeight.
 */
#include "sdk/club/video/VideoArea.h"

#include "sdk/club/kit/Widgets.h"

namespace ombrelo::club {

using namespace engine;

namespace {

constexpr float CENTER_BUTTON = 120;
constexpr float BAR_MARGIN = 14;
constexpr float PROGRESS_HEIGHT = 10;
constexpr Color BAR = Rgb(0x2b1d33, 0.72f);
constexpr Color CENTER_DISC = Rgb(0xffffff, 0.92f);

ToggleSprite& AddToggleIcon(UiNode button, const char* off, const char* on, float size, Color color) {
    Image& icon = AddIcon(button, off, size, color);
    auto& toggle = icon.GetObject().Add<ToggleSprite>();
    toggle.image = icon;
    // The icon is created from the bare name, but the toggle needs the whole path: "play" becomes
    // "club/media/play". SetState(false) then starts the toggle on the off picture that the icon
    // already has.
    toggle.offSprite = std::string("club/media/") + off;
    toggle.onSprite = std::string("club/media/") + on;
    toggle.SetState(false);
    return toggle;
}

Button& AddBarButton(UiNode bar, const std::string& name, float size) {
    Button& button = AddPlainButton(bar, name, {}, {.color = CLEAR});
    FixSize(button, Vec2(size));
    return button;
}

ProgressBarView& AddProgressBar(UiNode parent) {
    Image& track = AddImage(parent, "Progress", {}, Rounded(Rgb(0xffffff, 0.3f), PROGRESS_HEIGHT / 2));
    // Only the height is fixed; the width is left to FillWidth, so the track takes the room that
    // the buttons and the time leave.
    FixSize(track, {-1, PROGRESS_HEIGHT});
    FillWidth(track);
    track.raycastTarget = false;
    auto& view = track.GetObject().Add<ProgressBarView>();
    view.backgroundImage = track;
    // Attached to the track's left edge with no width, so the bar starts empty.
    view.fillImage = AddImage(track, "Fill", {anchor::LEFT_EDGE, {}, {0, 0}, Vec2(0, 0.5f)},
                              Rounded(Rgb(0xffb52e), PROGRESS_HEIGHT / 2));
    view.fillImage->raycastTarget = false;
    view.SetFillPercent(0);
    return view;
}

}  // namespace

VideoButtons AddVideoArea(UiNode area, VideoParts& parts, const std::string& prefix, float barHeight) {
    Image& frames = AddImage(area, "VideoImage", Stretch(), {.color = WHITE, .preserveAspect = true});
    // The picture ignores touches, which go to the invisible button that covers the same area.
    frames.raycastTarget = false;
    parts.videoRawImage = frames;
    Button& tapArea = AddButton(area, prefix + "Area", Stretch(), {.color = CLEAR});

    // The centre button fades with the bar, so a playing video shows nothing over it.
    Object& controls = AddRect(area, "Controls", Stretch()).GetObject();
    // One canvas group holds the centre button and the bar, so Show fades both and switches their
    // touches together. The tap area lies outside the group and keeps working while the controls
    // are hidden; otherwise no tap could bring them back.
    auto& bar = controls.Add<VideoControlsBar>();
    bar.canvasGroup = controls.Add<CanvasGroup>();
    parts.videoControlsBar = bar;

    Button& centre = AddPlainButton(controls, prefix + "CenterPlayButton", {.size = Vec2(CENTER_BUTTON)},
                                    {.sprite = "ui/shapes/disc", .color = CENTER_DISC});
    parts.centerPlayButtonToggleSprite = AddToggleIcon(centre, "play", "pause", CENTER_BUTTON * 0.5f, PLUM);

    // A bar height of 84 gives icons of 42.
    const float icon = barHeight * 0.5f;
    // The negative width is relative to the parent: the strip is 28 narrower, which leaves a
    // margin of 14 on both sides.
    const RectTransform& strip =
        AddRow(controls, "ControlsBar", {anchor::BOTTOM_EDGE, {0, BAR_MARGIN}, {-2 * BAR_MARGIN, barHeight}},
               Snug(12, {14, 0}));
    strip.GetObject().Add<Image>(Rounded(BAR, barHeight / 2));
    Button& play = AddBarButton(strip, prefix + "PlayButton", barHeight);
    parts.playButtonToggleSprite = AddToggleIcon(play, "play", "pause", icon, WHITE);
    Button& sound = AddBarButton(strip, prefix + "SoundButton", barHeight);
    parts.soundButtonToggleSprite = AddToggleIcon(sound, "sound", "muted", icon, WHITE);
    parts.timeText = AddLabel(strip, "TimeText", {}, VideoTimeText(0, 0),
                              {.size = barHeight * 0.36f, .color = WHITE, .bold = false, .wrap = false});
    parts.progressBarView = AddProgressBar(strip);
    Button& fullscreen = AddBarButton(strip, prefix + "FullscreenButton", barHeight);
    parts.fullscreenButtonToggleSprite = AddToggleIcon(fullscreen, "expand", "shrink", icon, WHITE);
    // The order must match the fields of VideoButtons. All five are Button references, so a
    // swapped pair would compile and wire the wrong actions.
    return {tapArea, play, centre, sound, fullscreen};
}

}  // namespace ombrelo::club
