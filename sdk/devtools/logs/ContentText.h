/// A tab of text rows: the engine's log, the SDK's log, or the versions.
#pragma once

#include <array>

#include "sdk/core/reporting/SDKDebug.h"
#include "sdk/devtools/kit/ScrollFollower.h"
#include "sdk/devtools/logs/DebugLog.h"
#include "sdk/devtools/logs/LogEntry.h"

namespace ombrelo {

class Console;

class ContentText final : public engine::Component {
public:
    enum class Kind { Versions, Logs, SDKLogs };

    /// The ad facade's state, for the end of a copied log. Filled by the ads' start hook.
    static inline std::function<int()> adServicesState;

    engine::Ref<engine::Object> row_parent;
    engine::Ref<ScrollFollower> follower;
    engine::Ref<engine::Label> pause_text;  // may be absent
    std::array<engine::Color, 5> log_colors{};
    std::size_t rows_limit = 50;
    bool isSDKLogs = false;

    static void Build(engine::Object& tab, Kind kind);
    /// Of the rows of all tabs that belong, or do not belong, to the SDK's log.
    static std::string GetContentText(bool sdk_log);

    /// With a service the row is one of the SDK's log. The oldest rows make way at the limit.
    LogEntry& AddLog(std::string text, int color_index, std::optional<SDKDebug::ServiceName> filter = {});
    /// A repeat of the last message counts up in its row.
    void AddLog(const DebugLog& log);
    void FillLogs();

    void ChangePauseState();
    void ClearWarningIndicator();
    void CopyLogs(bool sdk_log);
    void SaveLogs(bool sdk_log);
    /// Adds the ad settings to the log first, so that a report always ends with them.
    std::string GetLogsText();
    void PrintLog(std::string text);

private:
    void OnEnable() override { FillLogs(); }
    void OnFrame() override { FillLogs(); }

    Console& Window() const;

    std::optional<DebugLog> m_lastDebugLog;
    engine::Ref<LogEntry> m_lastLogEntry;
};

}  // namespace ombrelo
