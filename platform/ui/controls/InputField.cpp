/*
 * Typing, pasting and deleting all end in Replace, which filters the text, moves the caret and
 * then raises the change. While a field has the focus, its late frame feeds it the input and calls
 * Show, which derives the label, the caret and the slide from the stored text. The caret is a byte
 * offset into that text, so a password field converts it to and from the bullets that the label
 * shows. All fields share one focus reference, and a new owner makes the old one end its edit
 * first.
 */
#include "platform/ui/controls/InputField.h"

#include "platform/base/Time.h"
#include "platform/input/Clipboard.h"
#include "platform/render/text/Utf8.h"

namespace engine {

namespace {

constexpr std::string_view BULLET = "•";
constexpr float CARET_WIDTH = 2;
constexpr double BLINK_SECONDS = 1;
constexpr float FAR_OFF = 1e6f;

Ref<InputField> s_focused;

}  // namespace

InputField* InputField::Focused() {
    return s_focused;
}

void InputField::SetText(std::string_view text, bool notify) {
    if (text != m_text) Replace(0, m_text.size(), text, notify);
    Show();
}

void InputField::Focus() {
    // Stamped even if nothing else happens, so that the press of this frame doesn't take the focus
    // away in OnLateFrame.
    m_touchedFrame = Time::FrameCount();
    if (IsFocused() || !IsInteractable()) return;
    if (s_focused) s_focused->Unfocus();
    s_focused = this;
    MoveCaret(m_text.size());
}

void InputField::Unfocus() {
    if (!IsFocused()) return;
    // Cleared before the event, so a listener sees the field without focus, and calling this again
    // from there does nothing.
    s_focused = nullptr;
    Show();
    OnEndEdit.Raise(std::string(m_text));
}

void InputField::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    m_touchedFrame = Time::FrameCount();
}

void InputField::OnPointerClick(const Pointer& pointer) {
    if (!Accepts(pointer)) return;
    // Converted before Focus, which puts the caret at the end and may slide the label away from
    // under the finger.
    const Vec2 point = label->GetRect().ScreenToLocal(pointer->position);
    Focus();
    MoveCaretTo(point);
}

void InputField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void InputField::OnLateFrame() {
    if (!IsFocused()) return;
    // A press that didn't stamp this field in the same frame landed elsewhere, and ends the edit.
    if (!IsInteractable() || (Input::PrimaryPressed() && m_touchedFrame != Time::FrameCount())) return Unfocus();

    if (!Input::TypedText().empty()) Replace(m_caret, m_caret, Input::TypedText());
    for (const Key key : Input::KeysPressed()) {
        // Asked for each key, because an earlier one, or a listener it woke, may have ended the
        // edit.
        if (IsFocused()) Press(key);
    }
    Show();
}

void InputField::Press(Key key) {
    const std::size_t previous = utf8::Previous(m_text, m_caret);
    std::size_t next = m_caret;
    if (next < m_text.size()) utf8::Next(m_text, next);
    const Rect area = CaretArea();

    switch (key) {
        case Key::Left: return MoveCaret(previous);
        case Key::Right: return MoveCaret(next);
        // One caret height from the middle of the present line lands in the line above.
        case Key::Up: return MoveCaretTo(area.Center() + Vec2(0, area.Height()));
        case Key::Down: return MoveCaretTo(area.Center() - Vec2(0, area.Height()));
        case Key::Home: return MoveCaretTo({-FAR_OFF, area.Center().y});
        case Key::End: return MoveCaretTo({FAR_OFF, area.Center().y});
        case Key::Backspace: return Replace(previous, m_caret, "");
        case Key::Delete: return Replace(m_caret, next, "");
        case Key::Paste: return Replace(m_caret, m_caret, Clipboard::Text());
        case Key::Escape: return Unfocus();
        case Key::Enter:
            if (multiLine) return Replace(m_caret, m_caret, "\n");
            // A copy: a listener may well clear the field.
            OnSubmit.Raise(std::string(m_text));
            return Unfocus();
    }
}

void InputField::Replace(std::size_t begin, std::size_t end, std::string_view text, bool notify) {
    std::string added = utf8::Repair(text);
    std::erase_if(added, [this](unsigned char byte) { return byte < ' ' && !(multiLine && byte == '\n'); });
    std::string changed = std::string(m_text).erase(begin, end - begin);
    if (characterLimit > 0) {
        // The inner min keeps the unsigned subtraction from wrapping when the text is already over
        // the limit. With a limit of 5 and 3 characters kept, 2 of the added ones go in.
        added.resize(utf8::Prefix(added, characterLimit - std::min(characterLimit, utf8::Length(changed))).size());
    }
    changed.insert(begin, added);

    const bool differs = changed != m_text;
    // Text and caret are both in place before the event, which passes the local copy, so a
    // listener may change the field.
    m_text = changed;
    MoveCaret(begin + added.size());
    if (differs && notify) OnValueChanged.Raise(changed);
}

void InputField::MoveCaret(std::size_t byte) {
    m_caret = byte;
    m_caretMoved = Time::Realtime();
    Show();
}

void InputField::MoveCaretTo(Vec2 labelPoint) {
    const std::size_t byte = label->Block().ByteAt(label->GetRect().LocalRect(), labelPoint);
    // A bullet takes 3 bytes, so byte 6 of the label means two characters, whatever their own
    // length in the text.
    MoveCaret(password ? utf8::Prefix(m_text, byte / BULLET.size()).size() : byte);
}

Rect InputField::CaretArea() const {
    const std::size_t byte = password ? utf8::Length(m_text.substr(0, m_caret)) * BULLET.size() : m_caret;
    return label->Block().CaretAt(label->GetRect().LocalRect(), byte);
}

void InputField::Show() {
    if (!label) return;
    std::string shown = password ? std::string() : m_text;
    for (std::size_t count = password ? utf8::Length(m_text) : 0; count > 0; --count) shown += BULLET;
    label->SetText(std::move(shown));
    if (placeholder) placeholder->GetObject().SetActive(m_text.empty());

    // Counted from the last caret move, so the caret shows for half a second after each one.
    const bool blinksOn = std::fmod(Time::Realtime() - m_caretMoved, BLINK_SECONDS) < BLINK_SECONDS / 2;
    caret->SetEnabled(IsFocused() && blinksOn);
    RectTransform& rect = label->GetRect();
    if (!IsFocused()) return rect.SetAnchoredPosition({});

    const Rect line = CaretArea();
    const Rect area{line.min, line.max + Vec2(CARET_WIDTH, 0)};
    const Rect view = rect.LocalRect();
    RectTransform::On(caret->GetObject(), {anchor::CENTER, area.Center() - view.Center(), area.Size()});

    // It slides no further than the caret asks, and back as the text gets shorter.
    const Rect text = label->Block().Bounds(view).Joined(area);
    const Vec2 slide = rect.AnchoredPosition();
    // In a view from 0 to 100, a caret ending at 150 gives a slide of -50. When deleting brings
    // the end to 120, the slide goes back to -20, and no gap stays at the right.
    const float x =
        std::min(std::max({slide.x, view.max.x - text.max.x, view.min.x - area.min.x}), view.max.x - area.max.x);
    const float y =
        std::max(std::min({slide.y, view.min.y - text.min.y, view.max.y - area.max.y}), view.min.y - area.min.y);
    rect.SetAnchoredPosition({std::min(x, 0.0f), multiLine ? std::max(y, 0.0f) : 0});
}

}  // namespace engine
