/// A box to type in. A tap gives it the keyboard, which one field has at most.
#pragma once

#include "platform/input/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Control.h"

namespace engine {

class InputField final : public Control, public ClickHandler {
public:
    Ref<Label> label;  // fills a masked parent, behind which it slides to keep the caret in view
    Ref<Label> placeholder;
    Ref<Graphic> caret;  // a child of the label
    bool multiLine = false;
    bool password = false;
    std::size_t characterLimit = 0;  // 0 is none

    Event<const std::string&> OnValueChanged;

    /// Enter in a field of one line; `OnEndEdit` follows.
    Event<const std::string&> OnSubmit;

    /// It has lost the keyboard, in whatever way.
    Event<const std::string&> OnEndEdit;

    /// Whichever has the keyboard, or null.
    static InputField* Focused();

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text, bool notify = true);

    bool IsFocused() const { return Focused() == this; }
    void Focus();
    void Unfocus();

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;

private:
    void OnEnable() override { Show(); }
    void OnDisable() override;
    void OnLateFrame() override;

    void Press(Key key);

    /// Puts what is allowed of `text` in place of the bytes from `begin` to `end`, and the caret behind it.
    void Replace(std::size_t begin, std::size_t end, std::string_view text, bool notify = true);
    void MoveCaret(std::size_t byte);
    void MoveCaretTo(Vec2 labelPoint);
    Rect CaretArea() const;
    void Show();

    std::string m_text;
    std::size_t m_caret = 0;
    double m_caretMoved = 0;
    std::int64_t m_touchedFrame = -1;
};

}  // namespace engine
