/*
 * Fills a console tab with text rows and offers to copy, save, pause and clear them. Engine
 * messages arrive through `AddLog`, where a repeat is folded into the last row; the SDK's messages
 * wait in a shared queue that its tab drains when enabled and on each frame. Both ways end in the
 * same row builder, which trims the oldest rows and then lets the list follow its end. Copying and
 * saving read the text back from the rows, so trimmed messages are not in it.
 */
#include "sdk/devtools/logs/ContentText.h"

#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/input/Clipboard.h"
#include "sdk/core/config/AppConfig.h"
#include "sdk/core/storage/FileWrapper.h"
#include "sdk/core/util/SystemUtils.h"
#include "sdk/devtools/console/Console.h"
#include "sdk/devtools/kit/ConsoleRows.h"
#include "sdk/devtools/logs/ContentSDKDebugging.h"

namespace ombrelo {

using namespace engine;
using namespace console_look;

namespace {

constexpr Color WARNING_TEXT = Rgb(0xffd75e);
// In the order of `DebugLog::Type`: a warning is 2 and takes the third colour.
constexpr std::array BY_LOG_TYPE{ERROR_TEXT, ERROR_TEXT, WARNING_TEXT, TEXT, ERROR_TEXT};

}  // namespace

void ContentText::Build(Object& tab, Kind kind) {
    ContentText& content = tab.Add<ContentText>();
    const bool sdkLog = kind == Kind::SDKLogs;
    content.isSDKLogs = sdkLog;
    // Plain text for every index, and only the engine's log replaces it below. The SDK's rows are
    // added with index 0, which would otherwise be the error colour.
    content.log_colors.fill(TEXT);

    const ConsoleRows rows = ConsoleRows::Fixed(tab);
    if (kind == Kind::Versions) {
        rows.Heading("The SDK's packages. Tap a row for all of its versions.");
    } else {
        const ConsoleRows tools = rows.Row("Tools");
        // The capture refers to the component itself, not to a local of this function, so it holds
        // after `Build` returns.
        tools.Button("CopyLogs", "Copy Logs").OnClick.Subscribe(&content, [&content, sdkLog] {
            content.CopyLogs(sdkLog);
        });
        tools.Button("SaveLogs", "Save Logs").OnClick.Subscribe(&content, [&content, sdkLog] {
            content.SaveLogs(sdkLog);
        });
        if (sdkLog) {
            tools.Heading("Of the services enabled in SDK Debugging");
        } else {
            content.log_colors = BY_LOG_TYPE;
            Button& pause = tools.Button("PauseLogs", "Pause Logs", NEUTRAL);
            pause.OnClick.Subscribe(&content, &ContentText::ChangePauseState);
            content.pause_text = CaptionOf(pause);
            tools.Button("ClearWarning", "Clear Warning", NEUTRAL)
                .OnClick.Subscribe(&content, &ContentText::ClearWarningIndicator);
        }
    }
    const ConsoleRows list = rows.List("Rows");
    content.row_parent = list.Content();
    content.follower = list.View()->GetObject().Add<ScrollFollower>();
}

std::string ContentText::GetContentText(bool sdk_log) {
    std::string text;
    // Goes by the flag alone, so rows that are hidden or folded count too, with their full text.
    for (const LogEntry* entry : LogEntry::instances()) {
        if (entry->is_debug_log == sdk_log) text += entry->FullText() + '\n';
    }
    return text;
}

// `color_index` must be 0 to 4, as `at` throws beyond that. With a limit of 50, the 51st row
// pushes out the first. The trimming loop depends on `DestroyNow` shortening the list of children
// at once.
LogEntry& ContentText::AddLog(std::string text, int color_index, std::optional<SDKDebug::ServiceName> filter) {
    LogEntry& entry = Template(LogEntry::TEMPLATE).Instantiate<LogEntry>({.parent = row_parent});
    entry.is_debug_log = filter.has_value();
    if (filter) entry.GetObject().Add<SDKDebuggingLogEntry>().Init(*filter);
    entry.Init(std::move(text), log_colors.at(std::size_t(color_index)));

    while (row_parent->Children().size() > rows_limit) row_parent->Children().front()->DestroyNow();
    follower->Follow();
    return entry;
}

void ContentText::AddLog(const DebugLog& log) {
    std::string text =
        fmt::format("{}\n{}{}\n{}\n", log.logString, log.stackTrace, log.sceneName, ToMillisecond(log.time));
    // The reference turns null when the last row has been trimmed, and a repeat then starts a new
    // row. Only message and stack trace are compared; the row takes over the scene and time of the
    // latest one.
    if (m_lastLogEntry && m_lastDebugLog->logString == log.logString && m_lastDebugLog->stackTrace == log.stackTrace) {
        m_lastLogEntry->IncreaseCounter();
        return m_lastLogEntry->UpdateText(std::move(text));
    }
    m_lastLogEntry = AddLog(std::move(text), log.type);
    m_lastDebugLog = log;
}

void ContentText::FillLogs() {
    // The queue is shared, so another tab that drained it would take these messages away.
    if (!isSDKLogs) return;
    std::deque<SDKLog>& queue = SDKDebug::logQueue;
    // Rows for the older ones would only be made to be trimmed.
    while (queue.size() > rows_limit) queue.pop_back();
    // The oldest message is at the back and is taken first, which puts the newest row at the
    // bottom. Of 120 waiting messages, 70 are dropped above and 50 become rows.
    while (!queue.empty()) {
        const SDKLog log = std::move(queue.back());
        queue.pop_back();
        AddLog(fmt::format("{}\n{}\n", log.message, ToMillisecond(log.date)), 0, log.service_name);
    }
}

void ContentText::ChangePauseState() {
    // The flag lives in the console, while the caption names what the next tap will do.
    bool& active = Window().logsActive;
    active = !active;
    if (pause_text) pause_text->SetText(active ? "Pause Logs" : "Continue Logs");
}

void ContentText::ClearWarningIndicator() {
    Window().ClearIndicator();
}

void ContentText::CopyLogs(bool sdk_log) {
    Clipboard::SetText(sdk_log ? GetContentText(true) : GetLogsText());
    Log::Info("Logs were coppied");
}

void ContentText::SaveLogs(bool sdk_log) {
    const DateTime now = DateTime::Now();
    // Only hour and minute go into the name, so two saves of the same log within a minute share a
    // path.
    const std::string path = Application::DataPath(fmt::format("_{}_{:02}:{:02}{}.txt", Application::identifier,
                                                               now.hour, now.minute, sdk_log ? "_sdk_logs" : "_logs"));
    // The callback holds its own copy of the path, since it may run after this function has
    // returned.
    FileWrapper::WriteFileAsync(path, sdk_log ? GetContentText(true) : GetLogsText(), [path](FileTaskCode code) {
        if (code == FileTaskCode::Success) return Log::Info("Logs were saved in: {}", path);
        Log::Error("Failed saving logs in: {}", path);
    });
}

std::string ContentText::GetLogsText() {
    // Without settings these lines are left out. They have to be printed before the text is
    // gathered, because they reach it only as rows.
    if (const auto& settings = AppConfig::settings) {
        for (const auto& [name, value] : {std::pair{"ads_enabled", settings->ads_enabled},
                                          {"rewarded_ads_enabled", settings->rewarded_ads_enabled},
                                          {"interstitial_ads_enabled", settings->interstitial_ads_enabled}}) {
            PrintLog(fmt::format("AppConfig.settings.{}: {}", name, BoolText(value)));
        }
    }
    if (adServicesState) PrintLog(fmt::format("AdServices.state: {}", adServicesState()));
    return GetContentText(false);
}

void ContentText::PrintLog(std::string text) {
    Window().HandleLog({std::move(text)});
}

Console& ContentText::Window() const {
    // The tab must stand somewhere under a `Console`, as the result is used without a check.
    return *GetObject().InParents<Console>();
}

}  // namespace ombrelo
