/*
 * Turns the reports of the self-tests into rows of coloured text. Each report is a list of results
 * whose first text serves as the key of its row: EntryFor finds or creates that row, and Init
 * replaces its text. A row keeps the full text and shows either that or its first line, toggled by
 * a tap.
 */
#include "sdk/devtools/tabs/ContentIntegrationTest.h"

#include <fmt/core.h>

#include "platform/base/Strings.h"
#include "sdk/core/selftest/IntegrationTestController.h"
#include "sdk/devtools/kit/ConsoleRows.h"
#include "sdk/devtools/logs/LogEntry.h"

namespace ombrelo {

using namespace engine;
using namespace console_look;

namespace {

constexpr std::array LOG_COLORS{GREEN, YELLOW, RED};  // by result

std::string ColorCode(IntegrationTestResult::Result result) {
    // Throws std::out_of_range for a result that has no colour in the list.
    const Color color = LOG_COLORS.at(std::size_t(result));
    std::string code;
    // Scales each channel from 0 to 1 up to two hex digits: 1 gives FF, and 0.5 gives 80, as 127.5
    // is rounded to 128.
    for (int part = 0; part < Color::length(); ++part) code += fmt::format("{:02X}", std::lround(color[part] * 255));
    return code;
}

}  // namespace

void IntegrationTestEntry::Build(Object& row) {
    IntegrationTestEntry& entry = row.Add<IntegrationTestEntry>();
    TextStyle style = Text();
    // The results are coloured by tags inside the text, which plain text would show as they are.
    style.richText = true;
    entry.text = ConsoleRows::AsCard(row, BAR).Text("Result", "", style);
    row.Add<Button>().OnClick.Subscribe(&entry, [&entry] {
        entry.m_showFull = !entry.m_showFull;
        entry.ShowText();
    });
}

void IntegrationTestEntry::Init(std::string full_text) {
    m_fullText = std::move(full_text);
    // Does not touch m_showFull, so a row that is unfolded stays so when a new result comes in.
    ShowText();
}

void IntegrationTestEntry::ShowText() {
    text->SetText(m_showFull ? std::string(Trim(m_fullText)) : LogEntry::FirstLine(m_fullText));
}

void ContentIntegrationTest::Build(Object& tab) {
    ContentIntegrationTest& content = tab.Add<ContentIntegrationTest>();
    const ConsoleRows rows = ConsoleRows::Fixed(tab);
    content.status_text = rows.Text("TestStatus");
    rows.Heading("Tap a test for its checks.");
    const ConsoleRows list = rows.List("Rows");
    content.row_parent = list.Content();
    content.follower = list.View()->GetObject().Add<ScrollFollower>();

    // Now, since the tests also run before the tab has ever been shown.
    IntegrationTestController::OnUpdateTestResult.Subscribe(&content, &ContentIntegrationTest::UpdateTestResult);
    IntegrationTestController::OnUpdateTimer.Subscribe(&content, &ContentIntegrationTest::UpdateTimer);
}

void ContentIntegrationTest::UpdateTestResult(const IntegrationTestResults& results) {
    // The first result names the row, so there must be one.
    if (results.empty()) return;
    std::string text;
    for (const IntegrationTestResult& row : results) {
        text += fmt::format("<color=#{}>{}</color>\n", ColorCode(row.result), row.text);
    }
    // The key is the bare text without its colour tag, so a test that goes from failed to passed
    // finds its old row.
    EntryFor(results.front().text).Init(std::move(text));
    follower->Follow();
}

void ContentIntegrationTest::UpdateTimer(float seconds) {
    // Values down at ALL_PASSED are a signal and not a time.
    status_text->SetText(seconds <= IntegrationTestController::ALL_PASSED
                             ? "All integration tests passed"
                             : "Time till next attempt: " + ShortNumber(seconds));
}

IntegrationTestEntry& ContentIntegrationTest::EntryFor(const std::string& head) {
    for (IntegrationTestEntry* entry : m_entries) {
        if (entry->head == head) return *entry;
    }
    // Rows are not removed or sorted here, so they stand in the order of their first reports.
    const Object& row = Template::Build({.parent = row_parent, .name = "Test-" + head}, IntegrationTestEntry::Build);
    m_entries.emplace_back(row.Require<IntegrationTestEntry>())->head = head;
    return *m_entries.back();
}

}  // namespace ombrelo
