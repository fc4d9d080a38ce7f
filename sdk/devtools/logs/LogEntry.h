/// A row of text in the console. It shows its first line until it is tapped, and has a button that copies all of it.
#pragma once

#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"
#include "platform/ui/Label.h"

namespace ombrelo {

/// `Template(LogEntry::TEMPLATE).Instantiate<LogEntry>({.parent = list}).Init(text)`.
class LogEntry final : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "DebugConsole/LogEntry";
    static constexpr std::size_t SHORT_LENGTH = 100;  // characters

    engine::Ref<engine::Label> text;
    engine::Ref<engine::Label> counter_text;  // may be absent
    engine::Ref<engine::Label> copy_text;
    bool is_debug_log = false;  // it belongs to the SDK's log

    static void Build(engine::Object& row);
    /// The rows of all tabs, in the order in which they were filled.
    static const engine::Refs<LogEntry>& instances();
    /// At most `SHORT_LENGTH` characters of the first line. A line break at the very start ends no line.
    static std::string FirstLine(std::string_view text);

    void Init(std::string full_text, engine::Color color = engine::WHITE);
    void IncreaseCounter();
    void UpdateText(std::string full_text);
    void CopyToClipboard();
    const std::string& FullText() const { return m_fullText; }

private:
    void OnEnable() override;
    void ToggleText();
    void ShowText();
    engine::Routine ConfirmCopy();

    std::string m_fullText;
    std::string m_shortText;
    bool m_showFull = false;
    int m_counter = 1;
};

}  // namespace ombrelo
