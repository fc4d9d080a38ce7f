/// The window's shape, in pixels from its bottom left corner.
#pragma once

#include <vector>

#include "platform/base/Math.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

class Screen {
public:
    static Vec2 Size() { return s_size; }
    static int Width() { return int(s_size.x); }
    static int Height() { return int(s_size.y); }
    static float Aspect() { return s_size.x / s_size.y; }
    static Rect Area() { return {{}, s_size}; }

    static ScreenOrientation Orientation() {
        return s_size.x < s_size.y ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
    }

    /// The part that no cut-out reaches into.
    static Rect SafeArea();
    static std::vector<Rect> Cutouts();

    /// For the host.
    static void Resize(int width, int height);

    /// For the host: a camera notch this deep, at the top in portrait and at the left in landscape; 0 for none.
    static void SetNotch(float depth) { s_notchDepth = depth; }

private:
    static inline Vec2 s_size{1280, 720};
    static inline float s_notchDepth = 0;
};

}  // namespace engine
