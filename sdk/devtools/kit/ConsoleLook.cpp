/*
 * Turns the console's shared colours and measures into the definitions that the UI builders take,
 * and formats times and numbers for its texts. The formatters build on each other: the millisecond
 * form extends the second form, and a short number ends by having its decimal mark swapped.
 */
#include "sdk/devtools/kit/ConsoleLook.h"

#include <cmath>

#include <fmt/core.h>

#include "platform/base/Strings.h"
#include "platform/culture/Culture.h"

namespace ombrelo::console_look {

using namespace engine;

namespace {

constexpr float CORNER_RADIUS = 7;
constexpr float CORNER_SCALE = 0.35f;  // of the rounded sprite's corners, to match
constexpr Color FIELD = Rgb(0x12151d);

}  // namespace

FormLook Form(Color accent) {
    return {.fontSize = FONT_SIZE,
            .text = TEXT,
            .field = FIELD,
            .border = NEUTRAL,
            .accent = accent,
            .cornerRadius = CORNER_RADIUS};
}

TextStyle Text(Color color, float size) {
    return {.size = size, .color = color, .align = Align::Left, .bold = false, .richText = false};
}

ImageDef Rounded(Color color) {
    return {.sprite = FormLook().box, .color = color, .borderScale = CORNER_SCALE};
}

std::string ToSecond(const DateTime& time) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute,
                       time.second);
}

std::string ToMillisecond(const DateTime& time) {
    return fmt::format("{}.{:03}", ToSecond(time), time.millisecond);
}

// Rounds by way of hundredths: 4.496 becomes 449.6, then 450, then 4.5.
std::string ShortNumber(double value) {
    // Adding zero turns "-0" into "0".
    return Localized(fmt::format("{}", std::nearbyint(value * 100) / 100 + 0.0));
}

std::string Localized(std::string_view number) {
    // Looked up at the first call and kept, so a later change of culture does not reach it.
    static const char* const mark = Culture::Current().HasDecimalComma() ? "," : ".";
    return ReplaceAll(number, ".", mark);
}

}  // namespace ombrelo::console_look
