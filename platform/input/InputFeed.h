/// Where a host puts what the player does. It takes effect in `Step`, at the start of a frame.
#pragma once

#include <string_view>

#include "platform/input/Gesture.h"
#include "platform/input/Input.h"

namespace engine {

class InputFeed {
public:
    static constexpr float PIXELS_PER_NOTCH = 40;

    static void Press(int finger, Vec2 position);

    /// For the mouse, also while its button is up.
    static void Move(int finger, Vec2 position);
    static void Release(int finger, Vec2 position);

    static void TurnWheel(float notches);
    static void PressKey(Key key);
    static void Type(std::string_view text);

    /// Ends every gesture where it stands, without a click. The application hears of it in its next frame.
    static void AbandonGestures();

    static void Step(const Picker& pick);
};

}  // namespace engine
