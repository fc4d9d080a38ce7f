/*
 * Builds the labels, icons, buttons and checkboxes of the club's screens from the platform's plain
 * elements. Each maker adds an element, then attaches layout wishes through FixSize, FillWidth or
 * Float, a translation through Bind, and the click sound where it can be pressed. The larger
 * pieces are composed of the smaller ones, so a change to AddText or AddIcon reaches the buttons
 * too.
 */
#include "sdk/club/kit/Widgets.h"

#include "platform/scene/Object.h"
#include "platform/ui/layout/LayoutElement.h"
#include "sdk/club/texts/SubscriptionLocalizationManager.h"
#include "sdk/club/texts/SubscriptionUIBinding.h"
#include "sdk/club/util/SubscriptionSoundManager.h"

namespace ombrelo::club {

using namespace engine;

namespace {

constexpr float ROUNDED_SPRITE_RADIUS = 48;
constexpr float EMBLEM_SIZE = 88;
constexpr float ICON_SHARE = 0.56f;  // of the disc that it stands on
constexpr float FINGER_MARGIN = 8;
constexpr float CHECKBOX_HEIGHT = 56;
constexpr float CHECKBOX_INDENT = 50;

// Of a pill's height.
constexpr float PILL_TEXT = 0.38f;
constexpr float PILL_ICON = 0.46f;
constexpr float PILL_PADDING = 0.42f;
constexpr float PILL_GAP = 0.15f;

/// The club's click, heard from every button of its screens.
void GiveClick(Button& button) {
    button.OnClick.Subscribe(&button, [] { SubscriptionSoundManager::PlaySound(SubscriptionSound::ButtonClick); });
}

}  // namespace

ImageDef Rounded(Color color, float radius) {
    // Scales the sprite's border to the wanted corner: a radius of 28 gives 28 / 48, about 0.58,
    // and 48 gives 1.
    return {.sprite = "club/icons/rounded", .color = color, .borderScale = radius / ROUNDED_SPRITE_RADIUS};
}

void FixSize(UiNode element, Vec2 size) {
    // A side of -1 stays unset in all three values, while a fixed side gets flexibility 0 so that
    // it takes no spare room. For {-1, 68} the width is left open and the height is held at 68.
    const auto flexible = [](float side) { return side < 0 ? -1.0f : 0.0f; };
    element.object.Add<LayoutElement>(LayoutElementDef{size, size, {flexible(size.x), flexible(size.y)}});
}

void FillWidth(UiNode element) {
    // Minimum and preferred width of 0 override the width the content would ask for, so the
    // element lives on spare room alone. The height stays unset.
    element.object.Add<LayoutElement>(LayoutElementDef{.min = {0, -1}, .preferred = {0, -1}, .flexible = {1, -1}});
}

void Float(UiNode element) {
    element.object.Add<LayoutElement>(LayoutElementDef{.ignoreLayout = true});
}

void Bind(Label& label, const std::string& key) {
    // The default text shows at once, and the binding keeps the key with the label. Each call adds
    // another binding, so call it once per label.
    label.SetText(SubscriptionLocalizationSettings::Instance().default_translations[key]);
    label.GetObject().Add<SubscriptionUIBinding>(std::vector<SubscriptionUIBindingData>{{.binding = key}});
}

Label& AddText(UiNode parent, std::string name, const std::string& key, const TextStyle& style, const RectDef& rect) {
    Label& label = AddLabel(parent, std::move(name), rect, "", style);
    Bind(label, key);
    return label;
}

RectTransform& AddHeadline(UiNode parent, const std::string& upperKey, const std::string& lowerKey, Align align) {
    RectTransform& headline = AddColumn(parent, "Headline", Stretch(), Stack(2));
    AddText(headline, "Overline", upperKey, Aligned(OVERLINE, align));
    AddText(headline, "Title", lowerKey, Aligned(TITLE, align));
    return headline;
}

RectTransform& AddPair(UiNode parent, std::string name, bool portrait, float spacing, Insets padding) {
    // In portrait the children share the column's full width; in landscape each keeps the width it
    // asks for.
    return portrait ? AddColumn(parent, std::move(name), Stretch(), Stack(spacing, padding))
                    : AddRow(parent, std::move(name), Stretch(), Snug(spacing, padding));
}

Image& AddIcon(UiNode parent, const std::string& icon, float size, Color color) {
    Image& image =
        AddImage(parent, "Icon", {.size = Vec2(size)},
                 {.sprite = "club/icons/" + icon, .color = color, .preserveAspect = true, .raycastTarget = false});
    // The rectangle's size alone would not count in a row or column, so the same size is also
    // given to the layout.
    FixSize(image, Vec2(size));
    return image;
}

void AddEmblem(UiNode parent, const std::string& icon, Color color, Color disc) {
    const Image& emblem =
        AddImage(parent, "Emblem", {}, {.sprite = "ui/shapes/disc", .color = disc, .preserveAspect = true});
    FixSize(emblem, Vec2(EMBLEM_SIZE));
    // The icon comes to 88 * 0.56, about 49 units, which leaves a rim of disc around it.
    AddIcon(emblem, icon, EMBLEM_SIZE * ICON_SHARE, color);
}

Button& AddPlainButton(UiNode parent, std::string name, const RectDef& rect, const ImageDef& image) {
    Button& button = AddButton(parent, std::move(name), rect, image);
    // Pill and icon buttons are made through here and must not call GiveClick again, or the click
    // would sound twice.
    GiveClick(button);
    return button;
}

Button& AddTextButton(UiNode parent, std::string name, const std::string& key, const TextStyle& style) {
    Label& label = AddText(parent, std::move(name), key, style);
    // The label is the only graphic this button has, so it must catch the pointer itself.
    label.raycastTarget = true;
    label.raycastMargin = FINGER_MARGIN;
    Button& button = label.GetObject().Add<Button>();
    GiveClick(button);
    return button;
}

Button& AddPillButton(UiNode parent, std::string name, const PillDef& def) {
    // A radius of half the height makes the ends half circles: 34 for the standard height of 68.
    Button& button = AddPlainButton(parent, std::move(name), {}, Rounded(def.color, def.height / 2));
    // Everything inside follows from the height. At 68 the gap is about 10, the side padding about
    // 29, the text 26, shrinking to 13 at the least, and the icon about 31.
    button.GetObject().Add<HorizontalLayoutGroup>(Snug(def.height * PILL_GAP, {def.height * PILL_PADDING, 0}));
    // The width stays open, so the layout group can derive it from text, icon and padding.
    FixSize(button, {-1, def.height});
    const float size = std::round(def.height * PILL_TEXT);
    AddText(button, "Text", def.key, {.size = size, .color = def.ink, .wrap = false, .minSize = size / 2});
    if (!def.icon.empty()) AddIcon(button, def.icon, def.height * PILL_ICON, def.ink);
    return button;
}

Button& AddIconButton(UiNode parent, std::string name, const RectDef& rect, const std::string& icon, Color color,
                      Color ink) {
    Button& button = AddPlainButton(parent, std::move(name), rect, {"ui/shapes/disc", color});
    button.GetObject().Require<Image>().raycastMargin = FINGER_MARGIN;
    // Measured from the height in the definition, so the rectangle has to state one; a 56-unit
    // button gets an icon of about 31.
    AddIcon(button, icon, rect.size.y * ICON_SHARE, ink);
    return button;
}

Toggle& AddCheckbox(UiNode parent, std::string name, const std::string& key) {
    // Created with an empty text, since the label is styled and bound to its key below.
    Toggle& toggle = AddToggle(parent, std::move(name), Stretch(), "", Form());
    Object& row = toggle.GetObject();
    // The layout group makes the row as high as the wrapped label. The left indent keeps the text
    // clear of the box, which is floated and so takes no room of its own.
    row.Add<VerticalLayoutGroup>(Stack(0, {CHECKBOX_INDENT, 0, 0, 0}));
    // Keeps a one-line checkbox from becoming lower than 56; longer texts can still make it
    // higher.
    row.Add<LayoutElement>(LayoutElementDef{.min = {-1, CHECKBOX_HEIGHT}});
    Float(*row.FindChild("Box"));

    auto& label = row.FindChild("Text")->Require<Label>();
    label.SetStyle(Aligned(BODY, Align::Left));
    Bind(label, key);
    return toggle;
}

}  // namespace ombrelo::club
