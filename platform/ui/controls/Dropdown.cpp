/*
 * A click builds the list as a fresh canvas under the dropdown, and closing destroys it, so no
 * rows are kept between openings. A row closes the list first and sets its value afterwards, so
 * listeners to the change find the dropdown already closed. Each row captures an index into the
 * options it was built from, which is why new options and disabling both close the list.
 */
#include "platform/ui/controls/Dropdown.h"

#include <utility>

#include "platform/base/Screen.h"

namespace engine {

namespace {

constexpr int ON_TOP = 30'000;
constexpr float MAX_ROWS = 5.5f;  // half a row shows that there are more
constexpr float GAP = 4;
constexpr float LIST_BORDER = 2;
constexpr float LIST_PADDING = 6;
constexpr float ROW_PADDING = 10;
constexpr float EVERYWHERE = 100'000;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    m_options = std::move(options);
    SetValue(m_value, false);
}

void Dropdown::SetValue(int index, bool notify) {
    // Without options the upper bound is -1, and the outer max brings that back to 0; with three
    // options, 7 becomes 2.
    index = std::max(0, std::min(index, int(m_options.size()) - 1));
    caption->SetText(m_options.empty() ? std::string() : m_options[std::size_t(index)]);
    if (std::exchange(m_value, index) != index && notify) OnValueChanged.Raise(index);
}

void Dropdown::Open() {
    const Canvas* canvas = GetObject().InParents<Canvas>();
    if (m_popup || m_options.empty() || !canvas) return;
    const Canvas& popup = AddCanvas(AddRect(*this, "Popup"), {.order = ON_TOP, .layer = canvas->sortingLayer});
    m_popup = popup.GetObject();

    // The negative inset carries this touch area far beyond the dropdown, so that a click beside
    // the list closes it.
    Graphic& outside = AddTouchArea(popup, "Outside", Stretch(-EVERYWHERE));
    outside.GetObject().Add<Button>().OnClick.Subscribe(this, &Dropdown::Close);

    Image& frame = AddImage(popup, "List", ListRect(), listImage);
    frame.color = listBorder;
    AddImage(frame, "Field", Stretch(LIST_BORDER), listImage);
    ScrollView& list = AddScrollView(frame, "Rows", Stretch(LIST_PADDING), {.layout = {{.width = ChildSize::Expand}}});
    for (int index = 0; index < int(m_options.size()); ++index) {
        const std::string& option = m_options[std::size_t(index)];
        ImageDef look = listImage;
        look.color = index == m_value ? chosenColor : CLEAR;
        Button& row = AddButton(*list.content, option, {.size = GetRect().Size()}, look);
        AddLabel(row, "Text", Stretch({ROW_PADDING, 0}), option, caption->Style());
        row.OnClick.Subscribe(this, [this, index] {
            Close();
            SetValue(index);
        });
    }
    list.BringIntoView(RectTransform::Of(*list.content->GetObject().Children()[std::size_t(m_value)]));
}

void Dropdown::Close() {
    // The reference is emptied first, so a second call finds nothing left to destroy.
    if (Object* popup = std::exchange(m_popup, nullptr)) {
        popup->SetActive(false);
        popup->Destroy();
    }
}

void Dropdown::OnPointerClick(const Pointer& pointer) {
    if (Accepts(pointer)) Open();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

RectDef Dropdown::ListRect() const {
    const Rect onScreen = GetRect().ScreenRect();
    // Screen pixels per local unit: a dropdown 60 high that covers 120 pixels gives 2, so 300
    // pixels below it leave 150 - 8 = 142 units.
    const float scale = onScreen.Height() / GetRect().Height();
    const float below = onScreen.min.y / scale - 2 * GAP;
    const float above = (Screen::Size().y - onScreen.max.y) / scale - 2 * GAP;
    const float wanted = GetRect().Height() * std::min(float(m_options.size()), MAX_ROWS) + 2 * LIST_PADDING;
    // Down is preferred unless the list is cut short there and has more room above. Eight rows of
    // 40 want 232; with 142 below and 200 above, it opens upwards, 200 high.
    if (below >= std::min(wanted, above))
        return {anchor::BOTTOM_EDGE, {0, -GAP}, {0, std::min(wanted, below)}, {{0.5f, 1}}};
    return {anchor::TOP_EDGE, {0, GAP}, {0, std::min(wanted, above)}, {{0.5f, 0}}};
}

}  // namespace engine
