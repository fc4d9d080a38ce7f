/// The hidden console for testers, and the door through which other modules add to it. Main thread only.
#pragma once

#include <deque>

#include "platform/scene/Template.h"
#include "platform/ui/controls/InputField.h"
#include "sdk/core/versions/PackageVersions.h"
#include "sdk/devtools/logs/DebugLog.h"

namespace ombrelo {

class Console;

namespace debug_console {

/// The panel that holds the console's text field.
class Input final : public engine::Component {
public:
    void SetActive(bool active) const { GetObject().SetActive(active); }

    /// As the command line it spans the screen. As the unlock field it is masked, and stands below the tap area,
    /// where the game has no buttons.
    void SetUnlocked(bool unlocked) const;
};

}  // namespace debug_console

struct DebugConsoleCommand {
    /// Takes the whole line that was submitted.
    using CommandCallback = std::function<void(const std::string& line)>;

    std::string command;
    std::string description;
    CommandCallback commandCallback;
};

/// Taps on a hidden area show a text field, and the phrase typed into that opens the window. There is no built-in
/// phrase: without `console_key_sha512` in the settings the window never opens.
class DebugConsole final : public engine::Component {
public:
    static constexpr const char* KEY_SAVED_STATE = "debug_console_enabled";
    static constexpr int CLICK_THRESHOLD = 7;
    static constexpr double INPUT_ACTIVATION_LIMIT = 15;  // real seconds
    static constexpr std::size_t MAX_QUEUED_LOGS = 2000;

    /// The templates of the two built-in tabs that the ads module registers, since only it knows the ads.
    static constexpr const char* ADS_TAB = "DebugConsole/ContentAds";
    static constexpr const char* STATS_TAB = "DebugConsole/ContentStats";

    /// Empty until the SDK root has woken.
    static inline engine::Ref<DebugConsole> instance;
    /// The text for the Ads tab, when an ad has ended.
    static inline engine::Event<const std::string&> OnLastAdInfo;

    engine::Ref<debug_console::Input> input;
    engine::Ref<engine::InputField> input_field;
    engine::Ref<Console> console;
    engine::Ref<engine::Object> consoleContainer;
    engine::Ref<engine::Label> txtGameInfo;

    /// Adds the console with its canvas below the SDK root.
    static void AddTo(engine::Object& root);

    static bool console_open() { return s_open; }
    static bool console_active() { return s_open; }

    /// For the start hook: captures the engine's log from now on.
    static void RegisterLogs();
    static void HandleLogs(std::string message, std::string stack_trace, DebugLog::Type type);

    // These need the `instance`.

    /// Returns the tab, hidden. Unless the window is open, its components wake when it is first shown.
    static engine::Object& AddTab(const std::string& name, const engine::Template& tab_template);
    static void RemoveTab(const std::string& name);
    /// A name that is known already is replaced, and keeps its place in the list.
    static void AddCommand(std::string name, std::string description, DebugConsoleCommand::CommandCallback callback,
                           bool enable_on_locked_console = false);
    static void AddSDKVersion(const std::vector<PackageVersion>& versions);
    static void UpdateLastAdInfo(const std::string& ad_network, const std::string& ad_type, bool reward_given);

    static std::string computeHash(std::string_view text);

    void Show();
    void Close();
    void onInputFieldChange(const std::string& line);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void InitDefaultTabs();
    void InitializeCommands();
    void TryShow();
    void ShowUnlockField();
    void TryUnlock(const std::string& line);
    void ListAllCommands();
    void Print(std::string text);
    void ReplayLogs();
    void UpdateGameInfo();

    static inline bool s_open = false;
    static inline std::deque<DebugLog> s_logsQueue;

    std::vector<DebugConsoleCommand> m_commandList;
    std::vector<DebugConsoleCommand> m_lockedCommandList;
    bool m_inputActive = false;
    double m_inputTimeout = 0;
    std::string m_applicationText;
};

}  // namespace ombrelo
