/*
 * Shows one log message as a row that switches between a short and a full text when tapped, and
 * copies the full one. `Build` makes the row's parts and wires its buttons; `Init` then gives it a
 * message and enters it in a list shared by the rows of all tabs. That list holds references that
 * turn null with their rows, and it is swept whenever it is read or added to.
 */
#include "sdk/devtools/logs/LogEntry.h"

#include "platform/base/Strings.h"
#include "platform/input/Clipboard.h"
#include "platform/render/text/Utf8.h"
#include "platform/ui/layout/LayoutElement.h"
#include "sdk/devtools/kit/ConsoleLook.h"

namespace ombrelo {

using namespace engine;
using namespace console_look;

namespace {

constexpr float LANDSCAPE_FONT_SIZE = 14;
constexpr float PORTRAIT_FONT_SIZE = 12;
constexpr Insets PADDING{10, 5, 5, 5};
constexpr Vec2 COPY_SIZE{70, 22};
constexpr float COPY_FONT_SIZE = 12;
constexpr float CONFIRMATION_SECONDS = 3;

Refs<LogEntry> s_instances;

void ForgetDestroyed() {
    std::erase_if(s_instances, [](const Ref<LogEntry>& entry) { return !entry; });
}

// Counts characters, not bytes: "é" takes two bytes in UTF-8 but counts once.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t byte = 0; byte < text.size(); ++count) utf8::Next(text, byte);
    return count;
}

}  // namespace

void LogEntry::Build(Object& row) {
    RectTransform::Of(row);
    row.Add<Image>(Rounded(BAR));
    row.Add<HorizontalLayoutGroup>(
        LinearLayoutDef{GAP, PADDING, Align::Left, ChildSize::Preferred, ChildSize::Preferred});
    LogEntry& entry = row.Add<LogEntry>();
    // The whole row is a button, with the copy button as a separate one inside it.
    row.Add<Button>().OnClick.Subscribe(&entry, &LogEntry::ToggleText);

    TextStyle style = Text(TEXT, LANDSCAPE_FONT_SIZE);
    style.richText = true;  // some services colour their messages
    entry.text = AddLabel(row, "Message", Stretch(), "", style);
    entry.text->GetObject().Add<LayoutElement>(
        LayoutElementDef{.min = {0, -1}, .preferred = {0, -1}, .flexible = {1, 0}});
    entry.counter_text = AddLabel(row, "Counter", {}, "", {.size = COPY_FONT_SIZE, .color = FAINT_TEXT, .wrap = false});

    FormLook look = Form(NEUTRAL);
    look.fontSize = COPY_FONT_SIZE;
    Button& copy = AddTextButton(row, "CopyButton", {}, "Copy", look);
    copy.GetObject().Add<LayoutElement>(LayoutElementDef{.min = COPY_SIZE, .preferred = COPY_SIZE});
    copy.OnClick.Subscribe(&entry, &LogEntry::CopyToClipboard);
    entry.copy_text = copy.GetObject().InChildren<Label>();
}

const Refs<LogEntry>& LogEntry::instances() {
    ForgetDestroyed();
    return s_instances;
}

std::string LogEntry::FirstLine(std::string_view text) {
    // A text that starts with a line break is not cut at it, since its first line would be empty.
    // Without any line break `find` gives `npos`, and the whole text goes on to the length limit.
    if (!text.starts_with('\n')) text = text.substr(0, text.find('\n'));
    std::size_t end = 0;
    for (std::size_t count = 0; count < SHORT_LENGTH && end < text.size(); ++count) utf8::Next(text, end);
    return std::string(text.substr(0, end));
}

void LogEntry::Init(std::string full_text, Color color) {
    ForgetDestroyed();
    s_instances.emplace_back(this);
    m_fullText = std::move(full_text);
    m_shortText = FirstLine(m_fullText);
    // `FirstLine` stops at `SHORT_LENGTH`, so a count that reaches it is taken as the sign of a
    // longer line.
    if (CharacterCount(m_shortText) == SHORT_LENGTH) m_shortText += "...";
    text->color = color;
    ShowText();
}

void LogEntry::IncreaseCounter() {
    if (counter_text) counter_text->SetText(std::to_string(++m_counter));
}

void LogEntry::UpdateText(std::string full_text) {
    // The short text stays as it is, because the caller passes a repeat of the same message.
    m_fullText = std::move(full_text);
    ShowText();
}

void LogEntry::CopyToClipboard() {
    Clipboard::SetText(m_fullText);
    // Ends an earlier confirmation first. After taps at 0 and 2 seconds, the first routine would
    // otherwise put the caption back at 3 instead of 5.
    StopAllRoutines();
    StartRoutine(ConfirmCopy());
}

void LogEntry::OnEnable() {
    // Hiding the row ends the routine that would have put the caption back.
    copy_text->SetText("Copy");
    // Orientation is read only here, so a row keeps its font size until it is next enabled.
    text->SetFontSize(IsPortrait() ? PORTRAIT_FONT_SIZE : LANDSCAPE_FONT_SIZE);
}

void LogEntry::ToggleText() {
    m_showFull = !m_showFull;
    ShowText();
}

void LogEntry::ShowText() {
    // Trimming drops the line breaks that end a log text, which would leave blank space in the
    // row. Copying still uses the untrimmed text.
    text->SetText(m_showFull ? std::string(Trim(m_fullText)) : m_shortText);
}

Routine LogEntry::ConfirmCopy() {
    copy_text->SetText("Coppied!");
    co_await Seconds(CONFIRMATION_SECONDS);
    copy_text->SetText("Copy");
}

}  // namespace ombrelo
