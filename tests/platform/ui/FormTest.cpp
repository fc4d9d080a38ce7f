/*
 * Drives text fields, a dropdown, a toggle and a slider with fed touches and keys, then checks
 * what they hold, show and report. A field takes text once a tap has given it focus, so the cases
 * tap before they type. Events are gathered in order in a string or vector, so an extra or missing
 * one fails the comparison.
 */
#include "UiTest.h"
#include "platform/input/Clipboard.h"

namespace test {
namespace {

class FormTest : public UiTest {
protected:
    void Type(std::string_view text, std::initializer_list<Key> keys = {}) {
        InputFeed::Type(text);
        for (const Key key : keys) InputFeed::PressKey(key);
        RunFrames();
    }

    static constexpr RectDef BOX{.size = {200, 50}};
};

TEST_F(FormTest, AFieldEditsByCharacterWithinItsLimitAndHidesAPassword) {
    InputField& field = AddInputField(canvas, "Field", BOX, {.password = true, .characterLimit = 5});
    // No field has focus yet, so this text must not turn up below.
    Type("lost");
    Tap(field);
    // Left puts the caret before €, Backspace takes ö, and Delete after Home takes a. Each goes
    // whole, though ö is several bytes long.
    Type("aäö€", {Key::Left, Key::Backspace, Key::Home, Key::Delete});
    EXPECT_EQ(field.Text(), "ä€");

    // Pasted at the start, where Home left the caret. The line break is dropped, and the limit of
    // 5 leaves room for 1, 2 and ü.
    Clipboard::SetText("1\r\n2ü456");
    Type("", {Key::Paste});
    EXPECT_EQ(field.Text(), "12üä€");
    EXPECT_EQ(field.label->Text(), "•••••");
    EXPECT_FALSE(field.placeholder->IsRunning());
}

TEST_F(FormTest, EditingEndsOnEnterOnATapElsewhereAndOnHiding) {
    InputField& field = AddInputField(canvas, "Field", BOX);
    std::string heard;
    field.OnSubmit.Subscribe(this, [&](const std::string& text) {
        // Clearing the field before the text is read shows that the argument does not change with
        // it. The end event that follows then reports an empty text.
        field.SetText("");
        heard += "submit:" + text + ' ';
    });
    field.OnEndEdit.Subscribe(this, [&](const std::string& text) { heard += "end:" + text + ' '; });

    Tap(field);
    Type("a", {Key::Enter});
    Tap(field);
    Type("b");
    Press({5, 5});
    Release();
    Tap(field);
    field.GetObject().SetActive(false);
    EXPECT_EQ(heard, "submit:a end: end:b end:b ");
}

TEST_F(FormTest, TheCaretStaysInViewOfALongText) {
    for (const bool multiLine : {false, true}) {
        InputField& field = AddInputField(canvas, "Field", {.size = {200, 80}}, {.multiLine = multiLine});
        Tap(field);
        Type("one two three four five six seven eight nine <b>ten</b>");
        for (const Key key : {Key::End, Key::Up, Key::Up, Key::Up, Key::Home}) {
            Type("", {key});
            EXPECT_TRUE(field.GetRect().ContainsScreenPoint(field.caret->GetRect().ScreenRect().Center()));
        }
        // The tags must show as typed rather than act as markup.
        EXPECT_EQ(field.label->Block().PlainText(), field.Text());
    }
}

TEST_F(FormTest, ADropdownOpensOverMasksAndTellsOnlyOfChoicesThatDiffer) {
    RectTransform& window = AddRect(canvas, "Window", {anchor::BOTTOM, {0, 30}, BOX.size});
    window.GetObject().Add<Mask>();
    Dropdown& dropdown = AddDropdown(window, "Sort", BOX, {"Name", "Date", "Size"});
    std::vector<int> heard;
    dropdown.OnValueChanged.Subscribe(this, [&](int index) { heard.push_back(index); });
    // Date is set silently, so tapping it below is no change, and Size, index 2, is the one choice
    // heard.
    dropdown.SetValue(1, false);

    for (const char* option : {"Date", "Size"}) {
        Tap(dropdown);
        Tap(*dropdown.GetObject().FindChild(std::string("Popup/List/Rows/Viewport/Content/") + option));
    }
    Tap(dropdown);
    Tap(canvas);
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(heard, std::vector{2});
    EXPECT_EQ(dropdown.caption->Text(), "Size");
}

TEST_F(FormTest, TogglesAndSlidersFollowTheFinger) {
    Toggle& toggle = AddToggle(canvas, "Toggle", {anchor::TOP, {0, -50}, BOX.size}, "Tips");
    Tap(toggle);
    EXPECT_TRUE(toggle.IsOn() && toggle.mark->IsActive());

    Slider& slider = AddSlider(canvas, "Slider", BOX, {.min = 10, .max = 20, .wholeNumbers = true});
    // Ten units over a width of 200 make about 20 a unit, so 4 to the right is near 15.2 and
    // rounds to 15.
    Press(MIDDLE + Vec2(4, 0));
    EXPECT_EQ(slider.Value(), 15);
    MoveBy({300, 0}, 1);
    EXPECT_EQ(slider.Value(), 20);
}

}  // namespace
}  // namespace test
