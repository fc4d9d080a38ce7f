/// Builds the picture and the controls of a video player, inline or full screen.
#pragma once

#include "sdk/club/kit/Widgets.h"
#include "sdk/club/video/VideoControls.h"

namespace ombrelo::club {

struct VideoButtons {
    engine::Button& area;  // the whole picture
    engine::Button& play;
    engine::Button& centerPlay;
    engine::Button& sound;
    engine::Button& fullscreen;
};

/// Fills `area` with the frames, the centre button and the bar below. `prefix` begins the names of the buttons.
VideoButtons AddVideoArea(UiNode area, VideoParts& parts, const std::string& prefix, float barHeight);

}  // namespace ombrelo::club
