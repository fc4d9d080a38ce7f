/*
 * Builds form controls as small trees of images, labels and strokes under a given parent. A
 * bordered field is two nested boxes, and the tick and the chevron come from one stroke helper, so
 * a look needs only a rounded sprite and a disc. For a control that holds a state, the child parts
 * and settings are stored in its fields first, and its setter (`SetOn`, `SetValue`, `SetText`,
 * `SetOptions`) is called last, on a finished control.
 */
#include "platform/ui/FormElements.h"

namespace engine {

namespace {

constexpr float BOX_SPRITE_RADIUS = 20;
constexpr float BORDER = 2;
constexpr float PADDING = 16;
constexpr float MULTI_LINE_PADDING = 10;
constexpr float PLACEHOLDER_ALPHA = 0.45f;
constexpr float CHOSEN_PALENESS = 0.55f;
constexpr float TRACK_HEIGHT = 10;

// In font sizes.
constexpr float SMALLEST_TEXT = 0.6f;
constexpr float TOGGLE_BOX = 1.4f;
constexpr float STROKE_WIDTH = 0.16f;
constexpr std::array TICK{Vec2(-0.32f, 0), Vec2(-0.1f, -0.23f), Vec2(0.32f, 0.24f)};
constexpr std::array CHEVRON{Vec2(-0.26f, 0.12f), Vec2(0, -0.14f), Vec2(0.26f, 0.12f)};

// The border scale turns the sprite's radius into the wanted one: 12 / 20 = 0.6. An inset box gets
// a smaller radius, (12 - 2) / 20 = 0.5, so its corners run parallel to those around it. The clamp
// keeps an inset beyond the radius from giving a negative scale.
ImageDef Box(const FormLook& look, Color color, float inset = 0) {
    return {.sprite = look.box,
            .color = color,
            .borderScale = std::max(look.cornerRadius - inset, 0.0f) / BOX_SPRITE_RADIUS};
}

Object& AddField(UiNode parent, std::string name, const RectDef& rect, const FormLook& look) {
    const Image& border = AddImage(parent, std::move(name), rect, Box(look, look.border));
    // Covers all but a rim of `BORDER`, which is what remains to be seen of the outer box.
    AddImage(border, "Field", Stretch(BORDER), Box(look, look.field, BORDER));
    return border.GetObject();
}

/// A bent line with round ends, about the parent's middle.
void AddStroke(UiNode parent, const std::array<Vec2, 3>& points, Color color, const FormLook& look) {
    const float width = STROKE_WIDTH * look.fontSize;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 middle = (points[i - 1] + points[i]) / 2.0f * look.fontSize;
        const Vec2 way = (points[i] - points[i - 1]) * look.fontSize;
        // Each bar is longer than its segment by one width, half at either end, so the round ends
        // of neighbours overlap at the bend. At font size 26 the tick's first segment is about 8.3
        // long and 4.2 wide, which makes a bar of 12.4.
        const Image& bar =
            AddImage(parent, "Stroke", {{}, middle, {glm::length(way) + width, width}}, {look.box, color});
        bar.GetObject().SetLocalRotation({0, 0, Degrees(std::atan2(way.y, way.x))});
    }
}

TextStyle Caption(const FormLook& look) {
    return {.size = look.fontSize,
            .color = look.text,
            .align = Align::Left,
            .bold = false,
            .minSize = look.fontSize * SMALLEST_TEXT,
            .ellipsis = true};
}

}  // namespace

Button& AddTextButton(UiNode parent, std::string name, const RectDef& rect, std::string text, const FormLook& look) {
    Button& button = AddButton(parent, std::move(name), rect, Box(look, look.accent));
    // Keeps the caption's smallest size and ellipsis; only colour, alignment and weight differ.
    TextStyle style = Caption(look);
    style.color = WHITE;
    style.align = Align::Center;
    style.bold = true;
    AddLabel(button, "Text", Stretch({PADDING / 2, 0}), std::move(text), style);
    return button;
}

Toggle& AddToggle(UiNode parent, std::string name, const RectDef& rect, std::string text, const FormLook& look) {
    Toggle& toggle = AddTouchArea(parent, std::move(name), rect).GetObject().Add<Toggle>();
    const float side = TOGGLE_BOX * look.fontSize;
    // The anchor is a point on the left edge and the box is placed by its middle, so half a side
    // brings its left edge flush.
    Object& box = AddField(toggle, "Box", {anchor::LEFT, {side / 2, 0}, Vec2(side)}, look);
    // The tick hangs below the mark, so the one object in `mark` carries both.
    toggle.mark = AddImage(box, "Mark", Stretch(), Box(look, look.accent)).GetObject();
    AddStroke(*toggle.mark, TICK, WHITE, look);
    AddLabel(toggle, "Text", Stretch({side + PADDING, 0, 0, 0}), std::move(text), Caption(look));
    toggle.SetOn(false);
    return toggle;
}

Slider& AddSlider(UiNode parent, std::string name, const RectDef& rect, const SliderDef& def, const FormLook& look) {
    Slider& slider = AddTouchArea(parent, std::move(name), rect).GetObject().Add<Slider>();
    // Anchored across the full width, so the 0 adds nothing to it; vertically the anchors meet,
    // and the height is `TRACK_HEIGHT` itself.
    const RectDef track{{{0, 0.5f}, {1, 0.5f}}, {}, {0, TRACK_HEIGHT}};
    AddImage(slider, "Track", track, {look.box, look.border});
    slider.fill = AddImage(slider, "Fill", track, {look.box, look.accent}).GetRect();
    // The height is read once, here, so the slider's rectangle must already have its size.
    slider.handle =
        AddImage(slider, "Handle", {.size = Vec2(slider.GetRect().Height())}, {look.disc, look.accent}).GetRect();
    slider.minValue = def.min;
    slider.maxValue = def.max;
    slider.wholeNumbers = def.wholeNumbers;
    slider.SetValue(def.value, false);
    return slider;
}

InputField& AddInputField(UiNode parent, std::string name, const RectDef& rect, const InputFieldDef& def,
                          const FormLook& look) {
    InputField& field = AddField(parent, std::move(name), rect, look).Add<InputField>();
    field.multiLine = def.multiLine;
    field.password = def.password;
    field.characterLimit = def.characterLimit;

    // The mask cuts the text at this window. A single line leaves out only the border above and
    // below, several lines get a margin of 10.
    const RectTransform& window =
        AddRect(field, "Viewport", Stretch({PADDING, def.multiLine ? MULTI_LINE_PADDING : BORDER}));
    window.GetObject().Add<Mask>();
    TextStyle style{.size = look.fontSize,
                    .color = look.text,
                    .align = def.multiLine ? Align::TopLeft : Align::Left,
                    .bold = false,
                    .wrap = def.multiLine,
                    .richText = false};
    field.label = AddLabel(window, "Text", Stretch(), "", style);
    // A child of the label, so it shares the text's coordinates and is clipped with it. Images
    // take touches by default, which the caret must not.
    field.caret = AddImage(*field.label, "Caret", {}, {.color = look.text, .raycastTarget = false});
    // Changed only after the text's own label was made, so just the placeholder turns pale.
    style.color.a *= PLACEHOLDER_ALPHA;
    field.placeholder = AddLabel(window, "Placeholder", Stretch(), def.placeholder, style);
    field.SetText("");
    return field;
}

Dropdown& AddDropdown(UiNode parent, std::string name, const RectDef& rect, std::vector<std::string> options,
                      const FormLook& look) {
    Dropdown& dropdown = AddField(parent, std::move(name), rect, look).Add<Dropdown>();
    // The right margin adds a font size to the padding, 16 + 26 = 42, to keep the text clear of
    // the arrow.
    dropdown.caption = AddLabel(dropdown, "Text", Stretch({PADDING, 0, PADDING + look.fontSize, 0}), "", Caption(look));
    // The arrow's rectangle has no size and only gives the strokes a middle. The chevron reaches
    // 0.26 + 0.08 font sizes to the side, about a third, so it ends roughly `PADDING` from the
    // edge.
    AddStroke(AddRect(dropdown, "Arrow", {anchor::RIGHT, {-PADDING - look.fontSize / 3, 0}}), CHEVRON, look.text, look);
    dropdown.listImage = Box(look, look.field);
    dropdown.listBorder = look.border;
    dropdown.chosenColor = Lerp(look.accent, look.field, CHOSEN_PALENESS);
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

}  // namespace engine
