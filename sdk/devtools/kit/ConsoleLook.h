/// The colours and measures that all of the debug console shares. Lengths are pixels of its canvas.
#pragma once

#include "platform/base/Screen.h"
#include "platform/culture/DateTime.h"
#include "platform/ui/FormElements.h"

namespace ombrelo::console_look {

constexpr engine::Color BAR = engine::Rgb(0x171a24, 0.96f);
constexpr engine::Color PAGE = engine::Rgb(0x212634, 0.97f);
constexpr engine::Color CARD = engine::Rgb(0x2e3547);
constexpr engine::Color TEXT = engine::Rgb(0xe9edf5);
constexpr engine::Color FAINT_TEXT = engine::Rgb(0x9ba6bd);
constexpr engine::Color ERROR_TEXT = engine::Rgb(0xff6b6b);  // pure red is hard to read on these
constexpr engine::Color DARK_TEXT = engine::Rgb(0x171a24);

// Buttons
constexpr engine::Color ACCENT = engine::Rgb(0x2a9d80);
constexpr engine::Color NEUTRAL = engine::Rgb(0x4a5570);
constexpr engine::Color DANGER = engine::Rgb(0xc94a58);

// Signals
constexpr engine::Color GREEN{0, 1, 0, 1};
constexpr engine::Color YELLOW{1, 0.92f, 0.016f, 1};
constexpr engine::Color RED{1, 0, 0, 1};
constexpr engine::Color GRAY{0.5f, 0.5f, 0.5f, 1};

constexpr float FONT_SIZE = 16;
constexpr float GAP = 8;
constexpr float MARGIN = 12;
constexpr float CONTROL_HEIGHT = 34;

inline bool IsPortrait() {
    return engine::Screen::Orientation() == engine::ScreenOrientation::Portrait;
}

/// For the controls of "platform/ui/FormElements.h".
engine::FormLook Form(engine::Color accent = ACCENT);
/// Left-aligned, and without tags, since most of what the console shows was written by somebody else.
engine::TextStyle Text(engine::Color color = TEXT, float size = FONT_SIZE);
engine::ImageDef Rounded(engine::Color color);

/// "2024-01-02 13:04:05", and the same with ".006".
std::string ToSecond(const engine::DateTime& time);
std::string ToMillisecond(const engine::DateTime& time);
/// With up to two decimals and no zeros at the end: "4.5", "3".
std::string ShortNumber(double value);
/// Swaps the point for the device's decimal mark.
std::string Localized(std::string_view number);

}  // namespace ombrelo::console_look
