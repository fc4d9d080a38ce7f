/// The touches and keys of this frame. Positions are screen pixels from the bottom left.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger = 0;
    Vec2 position;
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Left, Right, Up, Down, Enter, Backspace, Delete, Home, End, Escape, Paste };

class Input {
public:
    /// In the order of their presses, those that end in this frame included. The mouse with its button down is one.
    static const std::vector<Touch>& Touches();

    // The primary pointer is the first of the touches.
    static bool PrimaryPressed();
    static bool PrimaryHeld();
    static bool PrimaryReleased();

    /// Where the primary pointer is, or else where it or the mouse was last.
    static Vec2 PrimaryPosition();

    /// In pixels; positive is away from the player.
    static float WheelDelta();

    /// With the repeats of a key that is held.
    static const std::vector<Key>& KeysPressed();
    static bool KeyPressed(Key key);

    /// UTF-8.
    static const std::string& TypedText();
};

}  // namespace engine
