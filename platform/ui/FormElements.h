/// Builds the controls of forms, in one plain look that a screen may recolour.
#pragma once

#include "platform/ui/Elements.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/Toggle.h"

namespace engine {

struct FormLook {
    float fontSize = 26;
    Color text = TextStyle().color;
    Color field = WHITE;
    Color border = Rgb(0xcdb69b);
    Color accent = Rgb(0x35b795);
    float cornerRadius = 12;
    SpriteId box = "ui/shapes/rounded";  // white and sliced
    SpriteId disc = "ui/shapes/disc";
};

/// A rounded button in the accent colour, with the label "Text".
Button& AddTextButton(UiNode parent, std::string name, const RectDef& rect, std::string text,
                      const FormLook& look = {});

/// A box at the left and the label "Text" beside it; all of the rectangle takes the tap.
Toggle& AddToggle(UiNode parent, std::string name, const RectDef& rect, std::string text, const FormLook& look = {});

struct SliderDef {
    float min = 0;
    float max = 1;
    float value = min;
    bool wholeNumbers = false;
};

/// Level, with a knob as high as the rectangle.
Slider& AddSlider(UiNode parent, std::string name, const RectDef& rect, const SliderDef& def = {},
                  const FormLook& look = {});

struct InputFieldDef {
    std::string placeholder;
    bool multiLine = false;
    bool password = false;
    std::size_t characterLimit = 0;
};

InputField& AddInputField(UiNode parent, std::string name, const RectDef& rect, const InputFieldDef& def = {},
                          const FormLook& look = {});

Dropdown& AddDropdown(UiNode parent, std::string name, const RectDef& rect, std::vector<std::string> options = {},
                      const FormLook& look = {});

}  // namespace engine
