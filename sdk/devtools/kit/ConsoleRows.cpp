/*
 * Builds console controls on top of the platform's UI builders, giving each one the shared look
 * and a layout element that decides its share of the room. A `ConsoleRows` is just a parent object
 * and a flag that tells a row from a column; containers hand back a new one around the object they
 * made, and controls are added to the object it holds. Scrolling columns and lists share one
 * helper, and the free functions at the end work on finished lists and buttons.
 */
#include "sdk/devtools/kit/ConsoleRows.h"

#include "platform/ui/layout/LayoutElement.h"
#include "sdk/devtools/kit/ButtonResize.h"

namespace ombrelo {

using namespace engine;
using namespace console_look;

namespace {

constexpr float HEADING_SIZE = 14;
constexpr float CAPTION_SIZE = 15;
constexpr float ROW_SPACING = 6;
constexpr Insets CARD_PADDING{MARGIN, GAP};
constexpr float SCROLLBAR_WIDTH = 5;
constexpr float SCROLLBAR_OUTSET = 6;  // it stands in the margin beside its list

LinearLayoutDef ColumnLayout(Insets padding = {}) {
    return {ROW_SPACING, padding, Align::TopLeft, ChildSize::Expand, ChildSize::Preferred};
}

/// As wide as it is allowed to be, and never squeezed in height.
template <class T>
T& Filling(T& element, float height = -1) {
    element.GetObject().template Add<LayoutElement>(
        LayoutElementDef{.min = {0, height}, .preferred = {0, height}, .flexible = {1, 0}});
    return element;
}

}  // namespace

// The side margins belong to the frame and leave room for the scrollbar, while the top and bottom
// ones are padding inside the content and scroll along with it.
ConsoleRows ConsoleRows::Scrolling(UiNode parent) {
    return ScrollingIn(AddRect(parent, "Body", Stretch({MARGIN, 0})), {0, MARGIN});
}

ConsoleRows ConsoleRows::Fixed(UiNode parent) {
    return {AddColumn(parent, "Body", Stretch(), ColumnLayout(MARGIN)).GetObject(), false};
}

ConsoleRows ConsoleRows::AsCard(Object& object, Color color) {
    RectTransform::Of(object);
    object.Add<Image>(Rounded(color));
    object.Add<VerticalLayoutGroup>(ColumnLayout(CARD_PADDING));
    object.Add<LayoutElement>(LayoutElementDef{.flexible = {1, 0}});
    return {object, false};
}

ConsoleRows ConsoleRows::ScrollingIn(UiNode frame, Insets padding) {
    ScrollView& view = AddScrollView(frame, "Scroll", Stretch(), {.layout = ColumnLayout(padding)});
    // The centre lies 6 + 5 / 2 = 8.5 pixels beyond the right edge, so the bar covers 6 to 11 and
    // stays within the margin of 12. It is 16 pixels shorter than the frame.
    const RectDef bar{anchor::RIGHT_EDGE, {SCROLLBAR_OUTSET + SCROLLBAR_WIDTH / 2, 0}, {SCROLLBAR_WIDTH, -2 * GAP}};
    AddScrollbar(frame, "Scrollbar", bar, view, {.track = Rounded(CARD), .handle = Rounded(FAINT_TEXT)});
    return {view.content->GetObject(), false};
}

ConsoleRows ConsoleRows::Row(std::string name) const {
    // Children keep their preferred width, and only those with a flexible width grow into what is
    // left. Four upright buttons need 4 * 125 + 3 * 8 = 524 pixels.
    const LinearLayoutDef layout{GAP, {}, Align::Left, ChildSize::Preferred, ChildSize::Preferred};
    return {Filling(AddRow(m_content, std::move(name), {}, layout)).GetObject(), true};
}

ConsoleRows ConsoleRows::Column(std::string name) const {
    return {Filling(AddColumn(m_content, std::move(name), {}, ColumnLayout())).GetObject(), false};
}

ConsoleRows ConsoleRows::List(std::string name) const {
    const RectTransform& frame = AddRect(m_content, std::move(name), {});
    // Flexible in height too, which is how it claims the room under its sibling rows.
    frame.GetObject().Add<LayoutElement>(LayoutElementDef{.flexible = Vec2(1)});
    return ScrollingIn(frame, {});
}

Label& ConsoleRows::Heading(std::string text) const {
    // The qualifier is needed, because the member `Text` hides the free function.
    TextStyle style = console_look::Text(FAINT_TEXT, HEADING_SIZE);
    style.bold = true;
    return Text("Heading", std::move(text), style);
}

Label& ConsoleRows::Text(std::string name, std::string text, const TextStyle& style) const {
    return Filling(AddLabel(m_content, std::move(name), Stretch(), std::move(text), style));
}

Button& ConsoleRows::Button(std::string name, std::string text, Color color) const {
    // A column would stretch the button to its full width, so it gets a row of its own: "Save"
    // goes into "SaveRow". The second call finds `m_isRow` set and goes no deeper.
    if (!m_isRow) return Row(name + "Row").Button(name, std::move(text), color);

    FormLook look = Form(color);
    look.fontSize = CAPTION_SIZE;
    engine::Button& button = AddTextButton(m_content, std::move(name), {}, std::move(text), look);
    // Has to be there before `ButtonResize`, which requires it as soon as it is enabled.
    button.GetObject().Add<LayoutElement>();
    button.GetObject().Add<ButtonResize>();
    return button;
}

Toggle& ConsoleRows::Toggle(std::string name, std::string text) const {
    return Filling(AddToggle(m_content, std::move(name), {}, std::move(text), Form()), CONTROL_HEIGHT);
}

InputField& ConsoleRows::Field(std::string name, const InputFieldDef& def) const {
    return Filling(AddInputField(m_content, std::move(name), {}, def, Form()), CONTROL_HEIGHT);
}

Dropdown& ConsoleRows::Dropdown(std::string name, std::vector<std::string> options) const {
    return Filling(AddDropdown(m_content, std::move(name), {}, std::move(options), Form()), CONTROL_HEIGHT);
}

void DestroyRows(const Object& list) {
    // Walks a copy, since destroying a row changes the list of children.
    for (Object* row : std::vector(list.Children())) row->DestroyNow();
}

Label& CaptionOf(const Button& button) {
    // Relies on the caption being a child named "Text".
    return button.GetObject().FindChild("Text")->Require<Label>();
}

void ShowSignal(const Button& button, std::string text, Color color) {
    button.GetObject().Require<Image>().color = color;
    Label& caption = CaptionOf(button);
    caption.SetText(std::move(text));
    caption.color = DARK_TEXT;
}

}  // namespace ombrelo
